#include "platform/core/message.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace core {
namespace {

std::mutex presenterMutex;
Presenter installedPresenter;

Presenter CurrentPresenter()
{
    const std::scoped_lock lock(presenterMutex);
    return installedPresenter;
}

} // namespace

Presenter SetPresenter(Presenter presenter)
{
    const std::scoped_lock lock(presenterMutex);
    return std::exchange(installedPresenter, std::move(presenter));
}

Answer ShowMessage(const Message& message)
{
    if (const Presenter presenter = CurrentPresenter())
        return presenter(message);
    std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
    return Answer::Cancel;
}

} // namespace core
