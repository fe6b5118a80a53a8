#include "records/streams/delimited.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::string_view WhiteSpace = " \t\r\f\v\n";

} // namespace

KSDelimitedIStream::KSDelimitedIStream(std::string_view text, KSDelimitedFormat format)
    : m_rest(text), m_format(std::move(format))
{
}

bool KSDelimitedIStream::Take(char character)
{
    if (!m_rest.starts_with(character))
        return false;
    m_rest.remove_prefix(1);
    return true;
}

std::string_view KSDelimitedIStream::TakeUntil(std::string_view stops)
{
    const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
    m_rest.remove_prefix(taken.size());
    return taken;
}

void KSDelimitedIStream::SkipBlanks()
{
    const auto endsField = [this](char c) {
        return m_format.delimited && (c == '\n' || c == m_format.separator);
    };
    while (!AtEnd() && WhiteSpace.find(m_rest.front()) != std::string_view::npos &&
           !endsField(m_rest.front()))
        m_rest.remove_prefix(1);
}

bool KSDelimitedIStream::TakeFieldEnd()
{
    SkipBlanks();
    m_atLineStart = AtEnd() || Take('\n');
    return m_atLineStart || Take(m_format.separator);
}

void KSDelimitedIStream::FinishLine()
{
    if (m_atLineStart)
        return;
    TakeUntil("\n");
    Take('\n');
    m_atLineStart = true;
}

bool KSDelimitedIStream::SkipBlankLine()
{
    const std::string_view before = m_rest;
    SkipBlanks();
    if (Take('\n'))
        return true;
    m_rest = before;
    return false;
}

// Takes the whole field if it is empty or the null text, and nothing but blanks otherwise.
bool KSDelimitedIStream::IsNullField()
{
    if (TakeFieldEnd())
        return true;
    if (m_format.nullText.empty() || !m_rest.starts_with(m_format.nullText))
        return false;

    const std::string_view before = m_rest;
    m_rest.remove_prefix(m_format.nullText.size());
    if (TakeFieldEnd())
        return true;
    m_rest = before;
    return false;
}

template <class Value, class Reader>
KSDelimitedIStream& KSDelimitedIStream::ReadField(Value& value, const Value& null, const Value& malformed,
                                                  Reader read)
{
    SkipBlanks();
    while (m_atLineStart && !m_format.commentText.empty() && m_rest.starts_with(m_format.commentText)) {
        m_atLineStart = false;
        FinishLine();
        SkipBlanks();
    }
    m_failed |= AtEnd() && (m_atLineStart || !m_format.delimited);
    m_atLineStart = false;

    if (m_format.delimited && IsNullField())
        value = null;
    else if (!(this->*read)(value) || (m_format.delimited && !TakeFieldEnd()))
        value = malformed;
    return *this;
}

template <class Number>
bool KSDelimitedIStream::ReadNumber(Number& number)
{
    Take('+');
    const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
    m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
    m_failed |= error != std::errc();
    return error == std::errc();
}

bool KSDelimitedIStream::ReadText(std::string& text)
{
    if (!m_format.delimited) {
        text = TakeUntil(WhiteSpace);
        return true;
    }
    if (!m_format.quote) {
        text = TakeUntil(std::string{m_format.separator, '\n'});
        if (text.ends_with('\r') && m_rest.starts_with('\n'))
            text.pop_back();
        return true;
    }
    if (!Take(m_format.quote))
        return false;
    text = TakeUntil(std::string{m_format.quote, '\n'});
    return Take(m_format.quote);
}

bool KSDelimitedIStream::ReadCharacter(char& character)
{
    const char quote = m_format.characterQuote;
    if ((quote && !Take(quote)) || AtEnd())
        return false;
    character = m_rest.front();
    m_rest.remove_prefix(1);
    return !quote || Take(quote);
}

KSDelimitedIStream& KSDelimitedIStream::operator>>(std::int16_t& value)
{
    return ReadField(value, NullShort, MalformedShort, &KSDelimitedIStream::ReadNumber<std::int16_t>);
}

KSDelimitedIStream& KSDelimitedIStream::operator>>(std::int32_t& value)
{
    return ReadField(value, NullInt, MalformedInt, &KSDelimitedIStream::ReadNumber<std::int32_t>);
}

KSDelimitedIStream& KSDelimitedIStream::operator>>(double& value)
{
    return ReadField(value, NullDouble, NullDouble, &KSDelimitedIStream::ReadNumber<double>);
}

KSDelimitedIStream& KSDelimitedIStream::operator>>(char& value)
{
    return ReadField(value, NullCharacter, MalformedCharacter, &KSDelimitedIStream::ReadCharacter);
}

KSDelimitedIStream& KSDelimitedIStream::operator>>(std::string& value)
{
    return ReadField(value, {}, {}, &KSDelimitedIStream::ReadText);
}

KSDelimitedOStream& KSDelimitedOStream::WriteField(std::string_view field, bool isNull, char quote)
{
    if (isNull && m_format.nullTextMode) {
        m_text += m_format.nullText.empty() ? " " : m_format.nullText;
    } else {
        const std::size_t quotes = quote ? 1 : 0;
        m_text.append(quotes, quote).append(field).append(quotes, quote);
    }
    if (m_format.delimited)
        m_text += m_format.separator;
    m_endsInSeparator = m_format.delimited;
    return *this;
}

KSDelimitedOStream& KSDelimitedOStream::operator<<(std::int16_t value)
{
    return WriteField(std::to_string(value), value == NullShort);
}

KSDelimitedOStream& KSDelimitedOStream::operator<<(std::int32_t value)
{
    return WriteField(std::to_string(value), value == NullInt);
}

KSDelimitedOStream& KSDelimitedOStream::operator<<(double value)
{
    // The shortest digits that read back as the same number.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return WriteField({digits.data(), end}, value == NullDouble);
}

KSDelimitedOStream& KSDelimitedOStream::operator<<(char value)
{
    return WriteField({&value, 1}, value == NullCharacter, m_format.characterQuote);
}

KSDelimitedOStream& KSDelimitedOStream::operator<<(std::string_view value)
{
    return WriteField(value, value.empty(), m_format.quote);
}

void KSDelimitedOStream::EndLine()
{
    if (m_endsInSeparator && m_format.nullTextMode)
        m_text.pop_back();
    m_endsInSeparator = false;
    m_text += '\n';
}
