// What a program says on the terminal about how it is started. Every program of Korvane checks its
// arguments through this first: --help shows the usage, and an option that the program does not take is
// refused with the usage rather than taken for something else, such as the name of a file.
#pragma once

#include <iostream>
#include <optional>
#include <span>
#include <string_view>

namespace core {

/// An option that a program takes. A value is joined to it ("--file=x", and "-Uann" for a letter) or is
/// the next argument, whatever that begins with.
struct Option {
    std::string_view name; ///< With its dashes: "-U", "--file", "-Embedding".
    bool takesValue = false;
    bool anyCase = false;
};

struct Usage {
    std::string_view program;
    std::string_view text; ///< Begins "Usage: " and ends with a line end.
    std::span<const Option> options;
    bool operands = false; ///< Whether it takes arguments that are not options, such as files.
};

/// The exit status of a program started with arguments that it does not take.
inline constexpr int ExitMisused = 2;

/// main()'s arguments after the program's name.
inline std::span<char* const> ArgumentsOf(int argc, char* const* argv)
{
    return argc > 1 ? std::span<char* const>(argv + 1, argc - 1) : std::span<char* const>();
}

/// Nothing when the program may go on with `arguments`, those after its name. Otherwise the status to end
/// with: 0 after --help or -h has put the usage on `out`, or ExitMisused after TellMisuse. After "--" every
/// argument is an operand.
std::optional<int> CheckArguments(std::span<char* const> arguments, const Usage& usage,
                                  std::ostream& out = std::cout, std::ostream& err = std::cerr);

/// Puts the complaint, when there is one, and the usage on `err`. Returns ExitMisused.
int TellMisuse(const Usage& usage, std::string_view complaint = {}, std::ostream& err = std::cerr);

} // namespace core
