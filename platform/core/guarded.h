// No exception may cross a flat interface or leave a thread.
#pragma once

#include <cstdio>
#include <exception>

namespace core {

/// Returns what `work` returns. If it throws, the reason goes to standard error and the result is `failure`.
template <class Work>
int Guarded(int failure, Work&& work) noexcept
{
    try {
        return work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Korvane: %s\n", error.what());
        return failure;
    }
}

} // namespace core
