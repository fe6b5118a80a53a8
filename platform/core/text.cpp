#include "platform/core/text.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>

namespace core {
namespace {

bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

unsigned char Folded(char c)
{
    return static_cast<unsigned char>(Lower(c));
}

} // namespace

std::size_t CountCharacters(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view LeftCharacters(std::string_view text, std::size_t count)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && count-- == 0)
            return text.substr(0, i);
    }
    return text;
}

std::string_view LeftWholeLineBreaks(std::string_view text, std::size_t count)
{
    std::string_view kept = LeftCharacters(text, count);
    if (kept.ends_with('\r') && text.substr(kept.size()).starts_with('\n'))
        kept.remove_suffix(1);
    return kept;
}

std::string_view LeftBytes(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    while (bytes > 0 && !StartsCharacter(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

void CopyToBuffer(std::string_view text, char* buffer, std::ptrdiff_t capacity)
{
    if (!buffer || capacity < 1)
        return;
    *std::ranges::copy(LeftBytes(text, static_cast<std::size_t>(capacity - 1)), buffer).out = '\0';
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i] && Folded(a[i]) != Folded(b[i]))
            return Folded(a[i]) < Folded(b[i]) ? -1 : 1;
    }
    return (a.size() > common) - (b.size() > common);
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::size_t HashNoCase(std::string_view text)
{
    std::size_t hash = 14695981039346656037U; // FNV-1a
    for (const char c : text)
        hash = (hash ^ Folded(c)) * 1099511628211U;
    return hash;
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool IsUtf8(std::string_view text)
{
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        if (length == 0)
            continue;
        if (length == 1 || length >= std::size(leastOfLength) || length - 1 > text.size() - i)
            return false;
        char32_t character = lead & (0xFFU >> length);
        for (const std::size_t end = i + length - 1; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (std::countl_one(byte) != 1)
                return false;
            character = character << 6U | (byte & 0x3FU);
        }
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < leastOfLength[length] || isSurrogate || character > 0x10FFFF)
            return false;
    }
    return true;
}

std::string FromLatin1(std::string_view text)
{
    std::string converted;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x80)
            converted += character;
        else
            converted += {static_cast<char>(0xC0U | byte >> 6U), static_cast<char>(0x80U | (byte & 0x3FU))};
    }
    return converted;
}

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string result(static_cast<std::size_t>(std::max(length, 0)), '\0');
    va_start(arguments, format);
    std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}

} // namespace core
