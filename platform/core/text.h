// UTF-8 text: lengths in characters, cuts that split none, and comparison that ignores ASCII case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

/// A C string that may be null, as a view; null gives the empty text.
inline std::string_view View(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

std::size_t CountCharacters(std::string_view text);

/// The first `count` characters.
std::string_view LeftCharacters(std::string_view text, std::size_t count);

/// The first `count` characters, or one fewer where the last of them is a CR whose LF would be cut off: the
/// cut of a text that is too long for its field.
std::string_view LeftWholeLineBreaks(std::string_view text, std::size_t count);

/// As many whole characters as fit into `bytes` bytes.
std::string_view LeftBytes(std::string_view text, std::size_t bytes);

/// Fills a caller's buffer and terminates it. A null buffer or a capacity below 1 is not written.
void CopyToBuffer(std::string_view text, char* buffer, std::ptrdiff_t capacity);

/// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

/// Equal for any two texts that are EqualNoCase.
std::size_t HashNoCase(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);

/// Whether every byte belongs to a well-formed character.
bool IsUtf8(std::string_view text);

/// Takes each byte for the character of that number.
std::string FromLatin1(std::string_view text);

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// The order of a map or set whose keys ignore case.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

} // namespace core
