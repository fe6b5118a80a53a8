#include "wizard/model/inifile.h"

#include "platform/core/text.h"

#include <sstream>

std::string KWIniSection::Value(std::string_view key) const
{
    for (const Entry& entry : entries) {
        if (core::EqualNoCase(entry.key, key))
            return entry.value;
    }
    return {};
}

std::vector<KWIniSection> ParseIni(std::string_view text)
{
    std::vector<KWIniSection> sections;
    std::istringstream lines{std::string(text)};
    for (std::string untrimmed; std::getline(lines, untrimmed);) {
        const std::string_view line = core::Trim(untrimmed);
        const std::size_t equals = line.find('=');
        if (line.starts_with('[') && line.ends_with(']')) {
            sections.push_back({std::string(line.substr(1, line.size() - 2))});
        } else if (!sections.empty() && equals != std::string_view::npos && !line.starts_with(';')) {
            sections.back().entries.push_back({std::string(core::Trim(line.substr(0, equals))),
                                               std::string(core::Trim(line.substr(equals + 1)))});
        }
    }
    return sections;
}
