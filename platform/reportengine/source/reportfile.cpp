#include "platform/reportengine/source/reportfile.h"

#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/reportengine/failure.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace reportengine {
namespace {

constexpr auto NotFound = std::string_view::npos;

void Require(bool condition, const std::string& otherwise)
{
    if (!condition)
        throw std::invalid_argument(otherwise);
}

/// A line of the file together with the indented lines that continue it.
struct Entry {
    int line;
    std::string text;
};

std::vector<Entry> SplitEntries(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    std::vector<Entry> entries;
    for (int number = 1; !text.empty(); ++number) {
        const auto line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const auto content = core::Trim(line);
        if (content.empty() || content.front() == '#')
            continue;
        if (content.data() != line.data() && !entries.empty())
            entries.back().text.append(" ").append(content);
        else
            entries.push_back({number, std::string(content)});
    }
    return entries;
}

/// A comment or a second statement could swallow the condition that a caller adds, and print every row.
std::string CheckedQuery(std::string_view sql)
{
    Require(core::StartsWithNoCase(sql, "SELECT "), "a query must begin with SELECT");
    bool quoted = false;
    for (auto rest = sql; !rest.empty(); rest.remove_prefix(1)) {
        quoted ^= rest.front() == '\'';
        Require(quoted || !(rest.starts_with(';') || rest.starts_with("--") || rest.starts_with("/*")),
                "a query must be one statement, without comments");
    }
    Require(!quoted, "a quotation mark is not closed");
    return std::string(sql);
}

void SetSubreportQuery(Subreport& subreport, std::string_view text)
{
    std::string sql = CheckedQuery(text);
    subreport.parameters.clear();
    bool quoted = false;
    for (std::size_t at = 0; at < sql.size(); ++at) {
        quoted ^= sql[at] == '\'';
        if (quoted || sql[at] != '{')
            continue;
        const auto end = sql.find('}', at);
        Require(end != NotFound, "a '{' is not closed");
        subreport.parameters.push_back(sql.substr(at + 1, end - at - 1));
        sql.replace(at, end + 1 - at, "?");
    }
    subreport.query = sql;
}

/// `key` is "Label", "Label (20)" or "Label (20, right)".
Column ParseColumn(std::string_view key, std::string_view value)
{
    constexpr int LargestShare = 1000;
    Column column;
    if (const auto open = key.rfind('('); open != NotFound && key.ends_with(')')) {
        const auto options = key.substr(open + 1, key.size() - open - 2);
        const char* const end = options.data() + options.size();
        const auto number = std::from_chars(options.data(), end, column.share);
        const std::string_view rest(number.ptr, end);
        column.alignRight = rest.starts_with(',') && core::Trim(rest.substr(1)) == "right";
        Require(number.ec == std::errc() && column.share > 0 && column.share <= LargestShare &&
                    (rest.empty() || column.alignRight),
                "a column's options are (width) or (width, right)");
        key = core::Trim(key.substr(0, open));
    }
    column.label = key;
    column.value = Pattern(value);
    return column;
}

class Parser {
public:
    void Take(std::string_view entry)
    {
        if (entry.starts_with('[') && entry.ends_with(']'))
            return BeginSection(entry.substr(1, entry.size() - 2));
        const auto equals = entry.find('=');
        Require(equals != NotFound, "expected [section] or name = value");
        Require(m_section != nullptr, "expected [report]");
        (this->*m_section)(std::string(core::Trim(entry.substr(0, equals))),
                           core::Trim(entry.substr(equals + 1)));
    }

    ReportFile Finish()
    {
        Require(!m_report.query.empty(), "the report has no query");
        const bool blocks = !m_report.heading.IsEmpty();
        Require(!m_report.columns.empty() + m_report.graph.has_value() + blocks == 1,
                "a report needs exactly one of [columns], [graph] and a heading");
        Require(blocks || (m_report.fields.empty() && m_report.texts.empty() && m_report.subreports.empty()),
                "[fields], [texts] and [subreport] need a heading");
        Require(!m_report.graph || !m_report.graph->dateColumn.empty(), "the graph has no date");
        for (const Subreport& subreport : m_report.subreports)
            Require(!subreport.query.empty() && !subreport.columns.empty(),
                    "a subreport needs a query and [columns]");
        return std::move(m_report);
    }

private:
    using Section = void (Parser::*)(const std::string& key, std::string_view value);

    void BeginSection(std::string_view name)
    {
        static const std::map<std::string_view, Section> sections = {
            {"report", &Parser::SetReport}, {"columns", &Parser::AddColumn},
            {"fields", &Parser::AddField},  {"texts", &Parser::AddText},
            {"graph", &Parser::SetGraph},   {"subreport", &Parser::SetSubreport}};
        const auto section = sections.find(name);
        Require(section != sections.end(), "there is no section [" + std::string(name) + "]");
        m_section = section->second;
        if (name == "subreport")
            m_report.subreports.emplace_back();
        else if (name == "graph")
            m_report.graph.emplace();
    }

    void SetReport(const std::string& key, std::string_view value)
    {
        if (key == "title") {
            m_report.title = value;
        } else if (key == "orientation") {
            m_report.landscape = value == "landscape";
            Require(m_report.landscape || value == "portrait", "the orientation is portrait or landscape");
        } else if (key == "query") {
            m_report.query = CheckedQuery(value);
        } else if (key == "group") {
            m_report.group = Pattern(value);
        } else if (key == "heading") {
            m_report.heading = Pattern(value);
        } else {
            RefuseSetting(key);
        }
    }

    void SetGraph(const std::string& key, std::string_view value)
    {
        if (key == "date")
            m_report.graph->dateColumn = value;
        else if (key == "series")
            m_report.graph->series = Pattern(value);
        else if (key == "unit")
            m_report.graph->unit = value;
        else
            RefuseSetting(key);
    }

    void SetSubreport(const std::string& key, std::string_view value)
    {
        if (key == "title")
            m_report.subreports.back().title = value;
        else if (key == "query")
            SetSubreportQuery(m_report.subreports.back(), value);
        else
            RefuseSetting(key);
    }

    void AddColumn(const std::string& key, std::string_view value)
    {
        auto& columns = m_report.subreports.empty() ? m_report.columns : m_report.subreports.back().columns;
        columns.push_back(ParseColumn(key, value));
    }

    void AddField(const std::string& key, std::string_view value)
    {
        m_report.fields.push_back({key, Pattern(value)});
    }

    void AddText(const std::string& key, std::string_view value)
    {
        m_report.texts.push_back({key, Pattern(value)});
    }

    [[noreturn]] static void RefuseSetting(const std::string& key)
    {
        throw std::invalid_argument("this section has no setting '" + key + "'");
    }

    ReportFile m_report;
    Section m_section = nullptr;
};

} // namespace

ReportFile ParseReport(std::string_view text, const std::string& fileName)
{
    Parser parser;
    std::string place;
    try {
        for (const Entry& entry : SplitEntries(text)) {
            place = fileName + ", line " + std::to_string(entry.line);
            parser.Take(entry.text);
        }
        place = fileName;
        return parser.Finish();
    } catch (const std::invalid_argument& reason) {
        throw Failure(Error::BadReportFile, place + ": " + reason.what());
    }
}

ReportFile ReadReportFile(const std::filesystem::path& path)
{
    if (const core::FileRefusal refusal = core::RefusalFor(path); refusal != core::FileRefusal::None)
        throw Failure(Error::BadReportFile, core::RefusalText(refusal, path));
    const auto text = core::ReadFile(path);
    if (!text)
        throw Failure(Error::BadReportFile, path.string() + " cannot be read");
    return ParseReport(*text, path.filename().string());
}

} // namespace reportengine
