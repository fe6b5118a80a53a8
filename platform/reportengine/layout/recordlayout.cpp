#include "platform/reportengine/layout/recordlayout.h"

#include "platform/core/text.h"
#include "platform/reportengine/source/query.h"

#include <deque>
#include <optional>

namespace reportengine {
namespace {

constexpr qreal LabelShare = 0.16;
constexpr std::size_t FieldsAcross = 2;
constexpr qreal TightPadding = Points(1.2);

QString Filled(const Pattern& pattern, const Rows& result, const Row& row)
{
    return QString::fromStdString(pattern.Fill(result, row));
}

Cell LabelCell(const std::string& label)
{
    return {QString::fromStdString(label), LabelShare, Style::Label};
}

/// A line of a table whose cells' shares add up to `width`.
template <class TextOf>
Band TableBand(const std::vector<Column>& columns, qreal width, Style style, TextOf textOf)
{
    qreal shares = 0;
    for (const Column& column : columns)
        shares += column.share;
    Band band{.look = Band::Look::Ruled};
    for (const Column& column : columns) {
        band.cells.push_back({textOf(column), width * column.share / shares, style,
                              column.alignRight ? Qt::AlignRight : Qt::AlignLeft});
    }
    return band;
}

Band HeadBand(const std::vector<Column>& columns, qreal width = 1)
{
    return TableBand(columns, width, Style::ColumnHead,
                     [](const Column& column) { return QString::fromStdString(column.label); });
}

Band RowBand(const std::vector<Column>& columns, const Rows& result, const Row& row, qreal width = 1)
{
    return TableBand(columns, width, Style::Body,
                     [&](const Column& column) { return Filled(column.value, result, row); });
}

/// Moves a subreport's line to the right of the labels.
Band BesideLabel(const std::string& label, Band band)
{
    band.cells.insert(band.cells.begin(), LabelCell(label));
    band.firstDecorated = 1;
    band.padding = Points(1.8);
    return band;
}

class RecordLayout {
public:
    RecordLayout(PageWriter& writer, const ReportFile& report, void* connection)
        : m_writer(writer), m_report(report), m_result(Query(connection, report.query).Run())
    {
        for (const Subreport& subreport : report.subreports)
            m_subqueries.emplace_back(connection, subreport.query);
    }

    void Write()
    {
        const bool asTable = !m_report.columns.empty();
        if (asTable) {
            Band head = HeadBand(m_report.columns);
            head.look = Band::Look::Tinted;
            m_writer.Write(head);
            m_writer.PushRunningHead(head);
        }
        for (const Row& row : m_result.rows) {
            BeginGroupOf(row);
            if (asTable)
                m_writer.Write(RowBand(m_report.columns, m_result, row));
            else
                WriteBlock(row);
        }
        WriteCount();
    }

private:
    void BeginGroupOf(const Row& row)
    {
        if (m_report.group.IsEmpty())
            return;
        const std::string group = m_report.group.Fill(m_result, row);
        if (m_group && core::EqualNoCase(*m_group, group))
            return;
        if (m_group)
            m_writer.PopRunningHead();
        m_group = group;

        const QString name = QString::fromStdString(group);
        m_writer.Skip(Points(7));
        m_writer.WriteHead({{{name, 1, Style::Group}}, Band::Look::Ruled});
        m_writer.PushRunningHead({{{name + " (continued)", 1, Style::Group}}, Band::Look::Ruled});
    }

    void WriteBlock(const Row& row)
    {
        const QString heading = Filled(m_report.heading, m_result, row);
        m_writer.Skip(Points(12));
        m_writer.WriteHead({{{heading, 1, Style::Heading}}, Band::Look::Tinted, Points(3.5)});
        m_writer.PushRunningHead({{{heading + " (continued)", 1, Style::Strong}}, Band::Look::Tinted});
        m_writer.Skip(Points(3));

        WriteFields(row);
        WriteTexts(row);
        for (std::size_t index = 0; index < m_subqueries.size(); ++index)
            WriteSubreport(m_report.subreports[index], m_subqueries[index], row);
        m_writer.PopRunningHead();
    }

    void WriteFields(const Row& row)
    {
        constexpr qreal ValueShare = 1.0 / FieldsAcross - LabelShare;
        for (std::size_t first = 0; first < m_report.fields.size(); first += FieldsAcross) {
            Band band{.padding = TightPadding};
            bool anyValue = false;
            for (std::size_t index = first; index < first + FieldsAcross; ++index) {
                const Field* field = index < m_report.fields.size() ? &m_report.fields[index] : nullptr;
                const QString value = field ? Filled(field->value, m_result, row) : QString();
                band.cells.push_back(LabelCell(value.isEmpty() ? "" : field->label));
                band.cells.push_back({value, ValueShare});
                anyValue = anyValue || !value.isEmpty();
            }
            if (anyValue)
                m_writer.Write(band);
        }
    }

    void WriteTexts(const Row& row)
    {
        for (const Field& text : m_report.texts) {
            const QString value = Filled(text.value, m_result, row);
            if (value.isEmpty())
                continue;
            m_writer.Skip(Points(4));
            m_writer.Write(
                {{LabelCell(text.label), {value, 1 - LabelShare}}, Band::Look::Plain, TightPadding});
        }
    }

    void WriteSubreport(const Subreport& subreport, Query& query, const Row& record)
    {
        std::vector<std::string> parameters;
        for (const std::string& column : subreport.parameters)
            parameters.push_back(record[m_result.ColumnIndex(column)]);
        const Rows result = query.Run(parameters);
        if (result.rows.empty())
            return;

        const Band head = BesideLabel(subreport.title, HeadBand(subreport.columns, 1 - LabelShare));
        m_writer.Skip(Points(4));
        m_writer.WriteHead(head);
        m_writer.PushRunningHead(head);
        for (const Row& row : result.rows)
            m_writer.Write(BesideLabel("", RowBand(subreport.columns, result, row, 1 - LabelShare)));
        m_writer.PopRunningHead();
    }

    void WriteCount()
    {
        const std::size_t count = m_result.rows.size();
        const QString text = count == 0   ? QString("No records")
                             : count == 1 ? QString("1 record")
                                          : QString("%L1 records").arg(count);
        // It may stand in the gap above the foot, so that it never makes a page of its own.
        const QRectF free = m_writer.FreeArea();
        const qreal height = m_writer.Face(Style::Label).LineHeight();
        const qreal top = std::min(free.top() + Points(6), free.bottom());
        m_writer.Place(text, Style::Label, {free.left() + Points(4), top, free.width(), height});
    }

    PageWriter& m_writer;
    const ReportFile& m_report;
    const Rows m_result;
    std::deque<Query> m_subqueries; ///< One for each of the report's subreports.
    std::optional<std::string> m_group;
};

} // namespace

void LayOutRecords(PageWriter& writer, const ReportFile& report, void* connection)
{
    RecordLayout(writer, report, connection).Write();
}

} // namespace reportengine
