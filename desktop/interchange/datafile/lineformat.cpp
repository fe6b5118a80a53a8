#include "desktop/interchange/datafile/lineformat.h"

#include "platform/core/text.h"

#include <algorithm>

namespace {

constexpr auto Nowhere = std::string_view::npos;

bool IsPadding(char character, const KSTranslateOptions& options)
{
    return character != options.Separator && std::string_view(" \t\r\n\v\f").find(character) != Nowhere;
}

/// The line without its line end, and with a bare line feed for each line end within it.
std::string Decode(std::string_view line)
{
    std::string text;
    text.reserve(line.size());
    for (std::size_t end = 0; (end = line.find("\r\n")) != Nowhere; line.remove_prefix(end + 2))
        text.append(line.substr(0, end)).push_back('\n');
    text.append(line);
    if (text.ends_with('\n'))
        text.pop_back();
    return text;
}

void AppendEncoded(std::string& line, std::string_view text)
{
    for (std::size_t end = 0; (end = text.find('\n')) != Nowhere; text.remove_prefix(end + 1))
        line.append(text.substr(0, end)).append("\r\n");
    line.append(text);
}

/// Cuts a decoded line into its fields.
class FieldCutter {
public:
    using Field = std::optional<std::string_view>;

    FieldCutter(std::string_view line, const KSTranslateOptions& options) : m_rest(line), m_options(options)
    {
        m_looseLineEnds = std::ranges::count(line, '\n');
        while (!m_atEnd)
            m_fields.push_back(NextField());
    }

    /// Nothing stands for a field without a value.
    const std::vector<Field>& Fields() const { return m_fields; }

    bool IsWholeRecord() const
    {
        return m_fields.size() >= m_options.FieldOrder.size() && m_looseLineEnds == 0;
    }

private:
    Field NextField()
    {
        while (!m_rest.empty() && IsPadding(m_rest.front(), m_options))
            m_rest.remove_prefix(1);

        Field field;
        if (!IsNullText())
            field = m_rest.starts_with(m_options.QuoteChar) ? TakeQuoted() : UpToSeparator();

        const std::size_t passed = UpToSeparator().size();
        m_atEnd = passed == m_rest.size();
        m_rest.remove_prefix(m_atEnd ? passed : passed + 1);
        return field;
    }

    std::string_view UpToSeparator() const { return m_rest.substr(0, m_rest.find(m_options.Separator)); }

    /// An empty null text would be the beginning of every field, so it stands for the empty field alone.
    bool IsNullText() const
    {
        return m_options.NullText.empty() ? UpToSeparator().empty() : m_rest.starts_with(m_options.NullText);
    }

    /// Two quotes with no separator between them both belong to the value.
    Field TakeQuoted()
    {
        const char stops[] = {m_options.QuoteChar, m_options.Separator};
        for (std::size_t from = 1, quote = 0; (quote = m_rest.find(m_options.QuoteChar, from)) != Nowhere;) {
            const std::size_t next = m_rest.find_first_of({stops, std::size(stops)}, quote + 1);
            if (next == Nowhere || m_rest[next] != m_options.QuoteChar) {
                const std::string_view value = m_rest.substr(1, quote - 1);
                m_rest.remove_prefix(quote + 1);
                m_looseLineEnds -= std::ranges::count(value, '\n');
                return value;
            }
            from = next + 1;
        }
        m_rest = {};
        return std::nullopt;
    }

    std::string_view m_rest;
    const KSTranslateOptions& m_options;
    std::vector<Field> m_fields;
    std::ptrdiff_t m_looseLineEnds; ///< Those that lie in no quoted value.
    bool m_atEnd = false;
};

bool ReadsBack(std::string_view line, const std::vector<std::string>& values,
               const KSTranslateOptions& options)
{
    const bool quotesPair = std::ranges::count(line, options.QuoteChar) % 2 == 0;
    if (std::string_view rest = line; !quotesPair || ReadLine(rest, options.QuoteChar) != line)
        return false;
    const std::string text = Decode(line);
    const FieldCutter cutter(text, options);
    const auto same = [](const std::string& value, FieldCutter::Field field) {
        return value == field.value_or("");
    };
    return !IsBlankLine(line, options) && cutter.IsWholeRecord() &&
           std::ranges::equal(values, cutter.Fields(), same);
}

} // namespace

std::string_view ReadLine(std::string_view& rest, char quote)
{
    std::size_t length = 0;
    for (bool quoted = false; length < rest.size();) {
        const char character = rest[length++];
        quoted ^= character == quote;
        if (character == '\n' && !quoted)
            break;
    }
    const std::string_view line = rest.substr(0, length);
    rest.remove_prefix(length);
    return line;
}

bool IsBlankLine(std::string_view line, const KSTranslateOptions& options)
{
    return std::ranges::all_of(line, [&](char character) { return IsPadding(character, options); });
}

bool ReadRecord(std::string_view line, const KSTranslateOptions& options, KSRecord& record)
{
    const std::string text = Decode(line);
    const FieldCutter cutter(text, options);
    if (!cutter.IsWholeRecord())
        return false;
    for (std::size_t position = 0; position < options.FieldOrder.size(); ++position) {
        const KSDataColumn* column = KSColumnAt(options.Table, options.FieldOrder[position]);
        if (!column)
            continue;
        const FieldCutter::Field field = cutter.Fields()[position];
        const std::string converted =
            field && !core::IsUtf8(*field) ? core::FromLatin1(*field) : std::string();
        const std::string_view value = converted.empty() ? field.value_or("") : converted;
        column->set(record, field ? &value : nullptr);
    }
    return true;
}

KSWrittenLine WriteRecord(const KSRecord& record, const KSTranslateOptions& options)
{
    std::string line;
    std::vector<std::string> values;
    values.reserve(options.FieldOrder.size());
    for (const KSColumnIndex index : options.FieldOrder) {
        if (!values.empty())
            line += options.Separator;
        const KSDataColumn* column = KSColumnAt(options.Table, index);
        const std::string& value = values.emplace_back(column ? column->get(record) : std::string());
        if (column && value.empty()) {
            line += options.NullText;
        } else if (column && !column->quoted) {
            line += value;
        } else {
            line += options.QuoteChar;
            AppendEncoded(line, value);
            line += options.QuoteChar;
        }
    }
    line += "\r\n";
    const bool readsBack = ReadsBack(line, values, options);
    return {std::move(line), readsBack};
}
