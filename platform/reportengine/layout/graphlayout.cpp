#include "platform/reportengine/layout/graphlayout.h"

#include "platform/reportengine/layout/charts.h"
#include "platform/reportengine/source/query.h"

#include <cmath>
#include <numeric>

namespace reportengine {
namespace {

constexpr qreal CaptionHeight = Points(16);
constexpr qsizetype MostSeriesAcross = 10;

class GraphLayout {
public:
    GraphLayout(PageWriter& writer, const Tally& tally, const GraphOptions& options, QString unit)
        : m_writer(writer), m_tally(tally), m_options(options), m_unit(std::move(unit))
    {
    }

    void Write()
    {
        if (m_tally.periods.isEmpty()) {
            m_writer.Write({{{"There is nothing to show.", 1, Style::Label}}});
            m_writer.Write({{{m_options.dateRange, 1, Style::Label}}});
            return;
        }
        if (m_options.type == ChartType::Pie)
            WritePie();
        else if (m_options.type == ChartType::Pies || m_options.type == ChartType::ProportionalPies)
            WritePies();
        else
            Add(AxisChart(BeginChart(), m_tally, m_options.type, m_unit));
        if (const qreal room = RoomForTotals(); room > 0)
            m_writer.Advance(m_writer.FreeArea().height() - room);
        else
            m_writer.StartPage();
        WriteTotals();
    }

private:
    void Add(Page::Figure figure) { m_writer.CurrentPage().figures.push_back(std::move(figure)); }

    /// A short table shares the chart's page; a longer one gets none of it.
    qreal RoomForTotals() const
    {
        constexpr qsizetype MostPeriods = 6;
        constexpr qsizetype OtherLines = 3; // The gap, the head and the total.
        const bool isShort =
            m_tally.periods.size() <= MostPeriods && m_tally.series.size() <= MostSeriesAcross;
        return isShort ? (m_tally.periods.size() + OtherLines) * CaptionHeight : 0;
    }

    /// Writes what surrounds a chart, and returns the rest of the page.
    QRectF BeginChart(bool withLegend = true)
    {
        if (withLegend && m_options.showLegend)
            WriteLegend();
        const QRectF area = m_writer.FreeArea().adjusted(0, 0, 0, -CaptionHeight - RoomForTotals());
        m_writer.Place(m_options.dateRange, Style::Label,
                       {area.left(), area.bottom(), area.width(), CaptionHeight}, Qt::AlignHCenter);
        return area;
    }

    void WriteLegend()
    {
        constexpr qreal Swatch = Points(7);
        constexpr qreal Gap = Points(4);
        constexpr int MostLines = 6;
        const QRectF area = m_writer.FreeArea();
        QPointF at = area.topLeft();
        int lines = 1;
        for (qsizetype series = 0; series < m_tally.series.size(); ++series) {
            const QString& name = m_tally.series[series];
            const qreal width = Swatch + Gap + m_writer.Face(Style::Body).Width(name);
            if (at.x() > area.left() && at.x() + width > area.right()) {
                if (lines == MostLines)
                    break;
                at = {area.left(), area.top() + lines++ * CaptionHeight};
            }
            m_writer.CurrentPage().boxes.push_back(
                {{at.x(), at.y() + (CaptionHeight - Swatch) / 2, Swatch, Swatch}, SeriesColour(series)});
            m_writer.Place(name, Style::Body, {at.x() + Swatch + Gap, at.y(), width, CaptionHeight});
            at.rx() += width + 4 * Gap;
        }
        m_writer.Advance(lines * CaptionHeight + Gap);
    }

    /// A single series would be one undivided disc, so its pie is divided by period.
    void WritePie()
    {
        constexpr qreal Size = 0.7;
        if (m_tally.series.size() > 1)
            return Add(PieChart(BeginChart(), m_tally.SeriesTotals(), Size, m_tally.series));
        std::vector<int> counts;
        for (const auto& period : m_tally.counts)
            counts.push_back(period.front());
        Add(PieChart(BeginChart(false), counts, Size, m_tally.periods));
    }

    /// A pie for each period that has rows, twelve to a page.
    void WritePies()
    {
        constexpr int MostAcross = 4;
        constexpr int MostDown = 3;
        std::vector<qsizetype> periods;
        int largest = 0;
        for (qsizetype period = 0; period < m_tally.periods.size(); ++period) {
            largest = std::max(largest, m_tally.PeriodTotal(period));
            if (m_tally.PeriodTotal(period) > 0)
                periods.push_back(period);
        }

        const int count = static_cast<int>(periods.size());
        const int down = std::min((count + MostAcross - 1) / MostAcross, MostDown);
        const int across = std::min((count + down - 1) / down, MostAcross);
        QRectF area;
        for (int index = 0; index < count; ++index) {
            const int place = index % (across * down);
            if (place == 0) {
                if (index > 0)
                    m_writer.StartPage();
                area = BeginChart();
            }
            const QRectF first(area.topLeft(), QSizeF(area.width() / across, area.height() / down));
            const int column = place % across;
            const int row = place / across;
            WritePeriodPie(first.translated(column * first.width(), row * first.height()), periods[index],
                           largest);
        }
    }

    void WritePeriodPie(const QRectF& cell, qsizetype period, int largestTotal)
    {
        const int total = m_tally.PeriodTotal(period);
        qreal size = 0.92;
        if (m_options.type == ChartType::ProportionalPies)
            size *= std::sqrt(static_cast<qreal>(total) / largestTotal); // The area shows the total.

        const qreal side = std::min(cell.width(), cell.height() - 1.4 * CaptionHeight);
        const qreal top = cell.center().y() - (side + CaptionHeight) / 2;
        Add(PieChart({cell.center().x() - side / 2, top, side, side}, m_tally.counts[period], size));
        m_writer.Place(QString("%1 (%2)").arg(m_tally.periods[period]).arg(total), Style::Strong,
                       {cell.left(), top + side, cell.width(), CaptionHeight}, Qt::AlignHCenter);
    }

    /// Many series are spread over several tables.
    void WriteTotals()
    {
        for (qsizetype first = 0; first < m_tally.series.size(); first += MostSeriesAcross) {
            m_writer.Skip(CaptionHeight / 2);
            WriteTotals(first, std::min(first + MostSeriesAcross, m_tally.series.size()));
        }
    }

    void WriteTotals(qsizetype firstSeries, qsizetype endSeries)
    {
        const bool withTotal = endSeries == m_tally.series.size() && endSeries > 1;
        Band head{{{m_options.period == Period::Week ? "Week of" : "Period", 1, Style::ColumnHead}},
                  Band::Look::Tinted};
        for (qsizetype series = firstSeries; series < endSeries; ++series)
            head.cells.push_back({m_tally.series[series], 1, Style::ColumnHead, Qt::AlignRight});
        if (withTotal)
            head.cells.push_back({"Total", 1, Style::ColumnHead, Qt::AlignRight});

        const auto writeLine = [&](const QString& name, const std::vector<int>& counts, Style style) {
            Band line{{{name, 1, style}}, Band::Look::Ruled, Points(1.3)};
            for (qsizetype series = firstSeries; series < endSeries; ++series)
                line.cells.push_back({QString::number(counts[series]), 1, style, Qt::AlignRight});
            if (withTotal) {
                const int total = std::accumulate(counts.begin(), counts.end(), 0);
                line.cells.push_back({QString::number(total), 1, Style::Strong, Qt::AlignRight});
            }
            m_writer.Write(line);
        };
        m_writer.Reserve(3 * CaptionHeight);
        m_writer.Write(head);
        m_writer.PushRunningHead(head);
        for (qsizetype period = 0; period < m_tally.periods.size(); ++period) {
            if (m_tally.PeriodTotal(period) > 0)
                writeLine(m_tally.periods[period], m_tally.counts[period], Style::Body);
        }
        writeLine("Total", m_tally.SeriesTotals(), Style::Strong);
        m_writer.PopRunningHead();
    }

    PageWriter& m_writer;
    const Tally& m_tally;
    const GraphOptions& m_options;
    QString m_unit;
};

} // namespace

void LayOutGraph(PageWriter& writer, const ReportFile& report, const GraphOptions& options, void* connection)
{
    const Tally tally = CountRows(Query(connection, report.query).Run(), *report.graph, options.period);
    GraphLayout(writer, tally, options, QString::fromStdString(report.graph->unit)).Write();
}

} // namespace reportengine
