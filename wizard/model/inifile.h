// Files of "[section]" and "key = value" lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct KWIniSection {
    struct Entry {
        std::string key;
        std::string value;
    };

    std::string name;
    std::vector<Entry> entries;

    /// The first value of the key, whatever its case; empty when there is none.
    std::string Value(std::string_view key) const;
};

/// Sections and keys keep their order and may repeat. Any other line, such as one that begins with ";",
/// is passed over.
std::vector<KWIniSection> ParseIni(std::string_view text);
