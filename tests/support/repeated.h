// Long texts for the tests of limits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Characters of four bytes in UTF-8 are two halves in Qt's strings: a limit that counts the halves keeps
/// half as many, or cuts one in two.
inline constexpr std::string_view Smile = "\U0001F600";

inline std::string Repeated(std::string_view text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}
