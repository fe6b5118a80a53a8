#include "desktop/interchange/query/condition/scanner.h"

#include "desktop/interchange/query/condition/condition.h"
#include "platform/core/text.h"

#include <algorithm>

namespace {

constexpr std::string_view Spaces = " \t\n\v\f\r";
constexpr std::string_view Quotes = "\"'#";
constexpr std::string_view Arithmetic = "+-*/%|";

bool IsOneOf(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

/// Qualified names, numbers and variables are words too.
bool IsWordCharacter(char c)
{
    return IsNameCharacter(c) || c == '.' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

bool KSIsName(std::string_view text)
{
    return !text.empty() && !IsDigit(text.front()) && std::ranges::all_of(text, IsNameCharacter);
}

std::size_t KSConditionScanner::Position()
{
    m_position = std::min(m_text.find_first_not_of(Spaces, m_position), m_text.size());
    return m_position;
}

bool KSConditionScanner::Take(std::string_view token)
{
    if (const std::size_t blank = token.find(' '); blank != std::string_view::npos) {
        KSConditionScanner ahead = *this;
        if (!ahead.Take(token.substr(0, blank)) || !ahead.Take(token.substr(blank + 1)))
            return false;
        *this = ahead;
        return true;
    }
    const std::string_view rest = m_text.substr(Position());
    if (!rest.starts_with(token) ||
        (IsNameCharacter(token.back()) && rest.size() > token.size() && IsWordCharacter(rest[token.size()])))
        return false;
    m_position += token.size();
    return true;
}

bool KSConditionScanner::TakeKeyword(std::string_view word)
{
    const std::string_view written = m_text.substr(Position(), word.size());
    return core::EqualNoCase(written, word) && Take(written);
}

bool KSConditionScanner::AtConnector() const
{
    KSConditionScanner ahead = *this;
    return ahead.TakeKeyword("AND") || ahead.TakeKeyword("OR");
}

std::string_view KSConditionScanner::TakeOperator()
{
    for (const std::string_view candidate : KSOperators) {
        if (Take(candidate))
            return candidate;
    }
    return {};
}

std::string_view KSConditionScanner::TakeValue()
{
    if (AtEnd() || AtConnector())
        return {};
    std::size_t end = m_position;
    if (IsOneOf(m_text[end], Quotes))
        return TakeUpTo(EndOfLiteral(end));
    while (end < m_text.size() && (IsWordCharacter(m_text[end]) || IsOneOf(m_text[end], Arithmetic)))
        ++end;
    return TakeUpTo(end < m_text.size() && m_text[end] == '(' ? EndOfParentheses(end) : end);
}

std::string_view KSConditionScanner::TakePieceOfColumn()
{
    if (AtEnd() || AtConnector())
        return {};
    std::size_t end = m_position;
    if (m_text[end] == '(')
        return TakeUpTo(EndOfParentheses(end));
    if (IsOneOf(m_text[end], Arithmetic))
        return TakeUpTo(end + 1);
    while (end < m_text.size() && IsWordCharacter(m_text[end]))
        ++end;
    return TakeUpTo(end);
}

std::string_view KSConditionScanner::TakeUpTo(std::size_t end)
{
    const std::string_view taken = m_text.substr(m_position, end - m_position);
    m_position = end;
    return taken;
}

std::size_t KSConditionScanner::EndOfLiteral(std::size_t start) const
{
    const char quote = m_text[start];
    std::size_t end = start;
    // A doubled quote stands for itself, and reads like one literal right after another.
    while (end < m_text.size() && m_text[end] == quote) {
        end = m_text.find(quote, end + 1);
        if (end == std::string_view::npos)
            return start;
        ++end;
    }
    return end;
}

std::size_t KSConditionScanner::EndOfParentheses(std::size_t start) const
{
    std::size_t depth = 0;
    for (std::size_t at = start; at < m_text.size();) {
        const char c = m_text[at];
        const std::size_t next = IsOneOf(c, Quotes) ? EndOfLiteral(at) : at + 1;
        if (next == at)
            break;
        at = next;
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return at;
    }
    return start;
}
