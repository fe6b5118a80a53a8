#include "platform/ui/icon.h"

#include "platform/core/installation.h"
#include "platform/ui/text.h"

#include <QCoreApplication>

#include <string_view>
#include <unordered_map>

namespace ui {
namespace {

std::unordered_map<std::string_view, QIcon> loadedIcons;

} // namespace

QIcon Icon::ToQt() const
{
    if (!m_name)
        return {};
    if (loadedIcons.empty())
        qAddPostRoutine([] { loadedIcons.clear(); }); // Pixmaps must not outlive the application.

    const auto [entry, isNew] = loadedIcons.try_emplace(m_name);
    if (isNew)
        entry->second = QIcon(ui::ToQt((core::DataDirectory() / "icons" / m_name).native()) + ".svg");
    return entry->second;
}

} // namespace ui
