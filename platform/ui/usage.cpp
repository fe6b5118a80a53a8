#include "platform/ui/usage.h"

#include <string>
#include <vector>

namespace ui {
namespace {

/// Those that QApplication takes out of the arguments itself, each also with two dashes.
constexpr core::Option QtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-session", true},
    {"-display", true},
    {"-geometry", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-qmljsdebugger", true},
    {"-reverse"},
    {"-widgetcount"},
    {"-nograb"},
    {"-dograb"},
    {"-sync"},
};

} // namespace

std::optional<int> CheckArguments(int argc, char** argv, const core::Usage& usage)
{
    std::vector<std::string> doubled;
    doubled.reserve(std::size(QtOptions));
    for (const core::Option& option : QtOptions)
        doubled.push_back("-" + std::string(option.name));

    std::vector<core::Option> options(usage.options.begin(), usage.options.end());
    for (std::size_t index = 0; index < std::size(QtOptions); ++index) {
        options.push_back(QtOptions[index]);
        options.push_back({doubled[index], QtOptions[index].takesValue});
    }
    core::Usage withQt = usage;
    withQt.options = options;
    return core::CheckArguments(core::ArgumentsOf(argc, argv), withQt);
}

} // namespace ui
