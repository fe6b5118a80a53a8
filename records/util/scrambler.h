#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Makes a short text unreadable at a glance, and restores it. This is not encryption.
class KSScrambler {
public:
    /// Decoding needs the pair that encoded.
    constexpr KSScrambler(std::uint8_t startOffset, std::uint8_t step) : m_start(startOffset), m_step(step) {}

    /// The result may hold any byte, zero included.
    std::string Encode(std::string_view text) const;
    std::string Decode(std::string_view bytes) const;

    /// The same with two hexadecimal digits for each byte, which a database or a profile can hold.
    std::string EncodeToText(std::string_view text) const;
    std::string DecodeFromText(std::string_view digits) const;

private:
    std::string Shift(std::string_view text, int direction) const;

    std::uint8_t m_start;
    std::uint8_t m_step;
};
