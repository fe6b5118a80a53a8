#include "records/util/scrambler.h"

#include "platform/core/text.h"

#include <charconv>

std::string KSScrambler::Shift(std::string_view text, int direction) const
{
    std::string shifted(text);
    std::uint8_t offset = m_start;
    for (char& c : shifted) {
        c = static_cast<char>(c + direction * offset);
        offset += m_step;
    }
    return shifted;
}

std::string KSScrambler::Encode(std::string_view text) const
{
    return Shift(text, +1);
}

std::string KSScrambler::Decode(std::string_view bytes) const
{
    return Shift(bytes, -1);
}

std::string KSScrambler::EncodeToText(std::string_view text) const
{
    std::string digits;
    for (const char byte : Encode(text))
        digits += core::Format("%02x", static_cast<unsigned char>(byte));
    return digits;
}

std::string KSScrambler::DecodeFromText(std::string_view digits) const
{
    // Damaged digits must not decode to the empty text, which would mean "no password".
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const std::string_view pair = digits.substr(i, 2);
        std::uint8_t byte = 0;
        std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16);
        bytes += static_cast<char>(byte);
    }
    return Decode(bytes);
}
