#include "platform/reportengine/source/pattern.h"

#include "platform/core/text.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace reportengine {
namespace {

/// Cuts `text` at `mark` and returns what followed it.
std::string_view CutTail(std::string_view& text, char mark)
{
    const auto position = text.find(mark);
    if (position == std::string_view::npos)
        return {};
    const auto tail = text.substr(position + 1);
    text = text.substr(0, position);
    return tail;
}

std::string FormatMoment(const std::string& value, bool withTime)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (std::sscanf(value.c_str(), "%4d-%2d-%2d %2d:%2d", &year, &month, &day, &hour, &minute) < 3)
        return value;
    return core::Format("%02d/%02d/%04d", month, day, year) +
           (withTime ? core::Format(" %02d:%02d", hour, minute) : "");
}

std::string FormatMoney(const std::string& value)
{
    double amount = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), amount).ec != std::errc())
        return value;
    return core::Format("%.2f", amount);
}

} // namespace

Pattern::Pattern(std::string_view text)
{
    if (!text.empty())
        m_phrases.emplace_back();
    while (!text.empty()) {
        const char first = text.front();
        std::size_t length = 1;
        if (first == '[' || first == ']') {
            const bool opens = first == '[';
            if (opens == m_phrases.back().optional)
                throw std::invalid_argument("the square brackets do not pair");
            m_phrases.push_back({.optional = opens});
        } else if (first == '{') {
            const auto end = text.find('}');
            if (end == std::string_view::npos)
                throw std::invalid_argument("a '{' is not closed");
            m_phrases.back().pieces.push_back(ParseValue(text.substr(1, end - 1)));
            length = end + 1;
        } else {
            length = std::min(text.find_first_of("[]{"), text.size());
            m_phrases.back().pieces.push_back({.text = std::string(text.substr(0, length))});
        }
        text.remove_prefix(length);
    }
    if (!m_phrases.empty() && m_phrases.back().optional)
        throw std::invalid_argument("the square brackets do not pair");
}

Pattern::Piece Pattern::ParseValue(std::string_view text)
{
    static const std::map<std::string_view, Format> formats = {{"", Format::Plain},
                                                               {"date", Format::Date},
                                                               {"time", Format::Time},
                                                               {"money", Format::Money},
                                                               {"yesno", Format::YesNo}};
    const auto standIn = CutTail(text, '|');
    const auto formatName = CutTail(text, ':');
    const auto format = formats.find(formatName);
    if (format == formats.end())
        throw std::invalid_argument("there is no format '" + std::string(formatName) + "'");
    if (text.empty())
        throw std::invalid_argument("a column's name is missing");
    return {std::string(text), std::string(standIn), format->second};
}

std::string Pattern::Formatted(const std::string& value, Format format)
{
    switch (format) {
    case Format::Date:
    case Format::Time:
        return FormatMoment(value, format == Format::Time);
    case Format::Money:
        return FormatMoney(value);
    case Format::YesNo:
        return value.empty() || value == "0" ? "No" : "Yes";
    case Format::Plain:
        break;
    }
    return value;
}

std::string Pattern::Fill(const Rows& result, const Row& row) const
{
    std::string text;
    for (const Phrase& phrase : m_phrases) {
        const std::size_t start = text.size();
        bool complete = true;
        for (const Piece& piece : phrase.pieces) {
            const std::string value =
                piece.column.empty() ? "" : Formatted(row[result.ColumnIndex(piece.column)], piece.format);
            const std::string& shown = value.empty() ? piece.text : value;
            complete = complete && !shown.empty();
            text += shown;
        }
        if (phrase.optional && !complete)
            text.resize(start);
    }
    return std::string(core::Trim(text));
}

} // namespace reportengine
