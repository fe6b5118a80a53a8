// A text file with one tip a line, and the place in it that the profile remembers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view KSTipSection = "Tip";

/// Lines that are empty or begin with a blank, a tab or ";" are no tips.
class KSTipsFile {
public:
    /// Goes on where the last reader stopped, unless the file has changed since. The programs share one
    /// profile, so each names its place with a `keyPrefix` of its own.
    KSTipsFile(const std::filesystem::path& file, std::string_view keyPrefix);

    bool IsOpen() const { return m_text.has_value(); }

    /// After the last tip comes the first. Empty when the file has none.
    std::string NextTip();

private:
    std::string_view NextLine();

    std::optional<std::string> m_text;
    std::string m_positionKey;
    std::size_t m_position = 0;
};
