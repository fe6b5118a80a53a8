#include "platform/core/usage.h"

#include "platform/core/text.h"

#include <algorithm>
#include <string>

namespace core {
namespace {

bool Names(const Option& option, std::string_view name)
{
    return option.anyCase ? EqualNoCase(option.name, name) : option.name == name;
}

/// A letter's value may follow it at once, as in "-Uann".
bool IsLetter(const Option& option)
{
    return option.name.size() == 2 && option.name[0] == '-' && option.name[1] != '-';
}

enum class Match { None, Alone, WithValue };

Match MatchOf(const Option& option, std::string_view argument)
{
    if (Names(option, argument))
        return Match::Alone;
    if (!option.takesValue)
        return Match::None;
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos && Names(option, argument.substr(0, equals)))
        return Match::WithValue;
    if (IsLetter(option) && argument.size() > 2 && argument.starts_with(option.name))
        return Match::WithValue;
    return Match::None;
}

} // namespace

std::optional<int> CheckArguments(std::span<char* const> arguments, const Usage& usage, std::ostream& out,
                                  std::ostream& err)
{
    const auto end = arguments.end();
    for (auto next = arguments.begin(); next != end; ++next) {
        const std::string_view argument = *next;
        if (argument == "--") {
            if (next + 1 != end && !usage.operands)
                return TellMisuse(usage, "unexpected argument " + std::string(*(next + 1)), err);
            break;
        }
        if (argument == "--help" || argument == "-h") {
            out << usage.text;
            return 0;
        }
        if (!argument.starts_with('-') || argument == "-") {
            if (!usage.operands)
                return TellMisuse(usage, "unexpected argument " + std::string(argument), err);
            continue;
        }
        Match match = Match::None;
        const auto option = std::ranges::find_if(usage.options, [&](const Option& candidate) {
            match = MatchOf(candidate, argument);
            return match != Match::None;
        });
        if (option == usage.options.end())
            return TellMisuse(usage, "unknown option " + std::string(argument), err);
        if (match == Match::Alone && option->takesValue && ++next == end)
            return TellMisuse(usage, std::string(argument) + " needs a value", err);
    }
    return std::nullopt;
}

int TellMisuse(const Usage& usage, std::string_view complaint, std::ostream& err)
{
    if (!complaint.empty())
        err << usage.program << ": " << complaint << "\n\n";
    err << usage.text;
    return ExitMisused;
}

} // namespace core
