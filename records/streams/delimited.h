// Fields of delimited text, the form in which a record reads and writes itself as one line.
//
// There is no escape: a quoted text ends at the next quote, an unquoted one at the next separator, and
// both at a line feed.
#pragma once

#include "records/base/values.h"

#include <cstddef>
#include <string>
#include <string_view>

/// What a field reads as when something other than a separator or a line end follows its value.
inline constexpr std::int16_t MalformedShort = NullShort + 1;
inline constexpr std::int32_t MalformedInt = NullInt + 1;
inline constexpr char NullCharacter = '\x80';
inline constexpr char MalformedCharacter = '\x81';

struct KSDelimitedFormat {
    char separator = ',';
    char quote = 0;           ///< Around texts; 0 for none.
    char characterQuote = 0;  ///< Around single characters; 0 for none.
    std::string nullText;     ///< Stands for a missing value.
    std::string commentText;  ///< Reading: a line that begins with it is skipped.
    bool delimited = true;    ///< Otherwise no separators are written, and white space parts what is read.
    bool nullTextMode = true; ///< Writing: nulls as the null text, and no separator at the end of a line.
};

class KSDelimitedIStream {
public:
    /// `text` must outlive the stream.
    KSDelimitedIStream(std::string_view text, KSDelimitedFormat format);

    /// Each takes one field and the separator or line feed after it.
    KSDelimitedIStream& operator>>(std::int16_t& value);
    KSDelimitedIStream& operator>>(std::int32_t& value);
    KSDelimitedIStream& operator>>(double& value);
    KSDelimitedIStream& operator>>(char& value);
    KSDelimitedIStream& operator>>(std::string& value);

    /// A number was expected and none was there, or a field was asked for after the last line.
    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_rest.empty(); }
    bool AtLineStart() const { return m_atLineStart; }

    /// Passes over what is left of a line that has been begun.
    void FinishLine();

    /// Takes the next line if it is blank.
    bool SkipBlankLine();

private:
    template <class Value, class Reader>
    KSDelimitedIStream& ReadField(Value& value, const Value& null, const Value& malformed, Reader read);
    template <class Number>
    bool ReadNumber(Number& number);
    bool ReadText(std::string& text);
    bool ReadCharacter(char& character);
    bool IsNullField();
    bool TakeFieldEnd();
    bool Take(char character);
    std::string_view TakeUntil(std::string_view stops);
    void SkipBlanks();

    std::string_view m_rest;
    KSDelimitedFormat m_format;
    bool m_atLineStart = true;
    bool m_failed = false;
};

class KSDelimitedOStream {
public:
    explicit KSDelimitedOStream(KSDelimitedFormat format) : m_format(std::move(format)) {}

    KSDelimitedOStream& operator<<(std::int16_t value);
    KSDelimitedOStream& operator<<(std::int32_t value);
    KSDelimitedOStream& operator<<(double value);
    KSDelimitedOStream& operator<<(char value);
    KSDelimitedOStream& operator<<(std::string_view value);

    void EndLine();

    /// What has been written.
    const std::string& Text() const { return m_text; }

private:
    KSDelimitedOStream& WriteField(std::string_view field, bool isNull, char quote = 0);

    KSDelimitedFormat m_format;
    std::string m_text;
    bool m_endsInSeparator = false;
};
