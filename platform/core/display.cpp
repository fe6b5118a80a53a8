#include "platform/core/display.h"

#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace core {

bool HasDisplay()
{
    constexpr std::array variables = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    return std::ranges::any_of(variables, [](const char* name) { return !View(std::getenv(name)).empty(); });
}

} // namespace core
