#include "platform/reportengine/layout/charts.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QStackedBarSeries>

#include <numeric>

namespace reportengine {
namespace {

/// Qt Charts' ticks and gaps are fixed numbers of pixels; this makes its pixel two thirds of a point.
constexpr qreal UnitsPerPixel = UnitsPerPoint / 1.5;
constexpr int LabelHeight = 13;
constexpr qsizetype MostPeriodLabels = 10;
constexpr qsizetype MostMarkedPoints = 40;
constexpr int WholePercent = 100;

/// An empty chart that the figure's scene owns.
QChart* AddChart(Page::Figure& figure)
{
    figure.scene = std::make_shared<QGraphicsScene>(QRectF({}, figure.area.size() / UnitsPerPixel));
    auto* chart = new QChart;
    figure.scene->addItem(chart);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins({});
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

/// A chart lays itself out when events next run, which is too late for a print.
void LayOutNow(QChart& chart)
{
    chart.setGeometry(chart.scene()->sceneRect());
    chart.layout()->invalidate();
    chart.layout()->activate();
}

QAbstractBarSeries* NewBarSeries(ChartType type)
{
    if (type == ChartType::StackedBars)
        return new QStackedBarSeries;
    if (type == ChartType::PercentBars)
        return new QPercentBarSeries;
    return new QBarSeries;
}

void AddBars(QChart& chart, const Tally& tally, ChartType type)
{
    QAbstractBarSeries* bars = NewBarSeries(type);
    bars->setBarWidth(tally.periods.size() > 2 ? 0.75 : 0.4);
    for (qsizetype series = 0; series < tally.series.size(); ++series) {
        auto* set = new QBarSet(tally.series[series]);
        for (const auto& period : tally.counts)
            set->append(period[series]);
        set->setPen(Qt::NoPen);
        set->setBrush(SeriesColour(series));
        bars->append(set);
    }
    chart.addSeries(bars);
}

QLineSeries* NewLine(const std::vector<int>& heights, QObject* parent)
{
    QList<QPointF> points;
    for (const int height : heights)
        points.append(QPointF(points.size(), height));
    auto* line = new QLineSeries(parent);
    line->replace(points);
    return line;
}

void AddLines(QChart& chart, const Tally& tally)
{
    for (qsizetype series = 0; series < tally.series.size(); ++series) {
        std::vector<int> heights;
        for (const auto& period : tally.counts)
            heights.push_back(period[series]);
        QLineSeries* line = NewLine(heights, &chart);
        line->setPen(QPen(SeriesColour(series), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        line->setPointsVisible(tally.periods.size() <= MostMarkedPoints);
        line->setMarkerSize(3);
        chart.addSeries(line);
    }
}

/// Each series lies on top of the one before.
void AddAreas(QChart& chart, const Tally& tally)
{
    std::vector<int> heights(tally.counts.size());
    for (qsizetype series = 0; series < tally.series.size(); ++series) {
        auto* area = new QAreaSeries;
        area->setLowerSeries(NewLine(heights, area));
        for (std::size_t period = 0; period < heights.size(); ++period)
            heights[period] += tally.counts[period][series];
        area->setUpperSeries(NewLine(heights, area));
        area->setPen(QPen(Qt::transparent));
        area->setBrush(SeriesColour(series));
        chart.addSeries(area);
    }
}

void Attach(QChart& chart, QAbstractAxis* axis, Qt::Alignment side)
{
    chart.addAxis(axis, side);
    axis->setLabelsFont(ReportFont(LabelHeight));
    axis->setLabelsBrush(Ink::Muted);
    axis->setTitleFont(ReportFont(LabelHeight, QFont::Bold));
    axis->setTitleBrush(Ink::Muted);
    axis->setLinePen(QPen(Ink::Muted, 0.8));
    axis->setGridLinePen(QPen(Ink::Rule, 0.8));
    axis->setTruncateLabels(false);
    for (QAbstractSeries* series : chart.series())
        series->attachAxis(axis);
}

void AddPeriodAxis(QChart& chart, const QStringList& periods)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(-1);
    const qsizetype step = (periods.size() + MostPeriodLabels - 1) / MostPeriodLabels;
    const bool allFit = periods.size() <= MostPeriodLabels + 2;
    for (qsizetype period = 0; period < periods.size(); period += allFit ? 1 : step)
        axis->append(periods[period], period);
    Attach(chart, axis, Qt::AlignBottom);
    axis->setGridLineVisible(false);
    axis->setRange(-0.5, periods.size() - 0.5);
}

int HighestValue(const Tally& tally, ChartType type)
{
    if (type == ChartType::PercentBars)
        return WholePercent;
    const bool stacked = type == ChartType::StackedBars || type == ChartType::Area;
    int highest = 1;
    for (qsizetype period = 0; period < tally.periods.size(); ++period)
        highest =
            std::max(highest, stacked ? tally.PeriodTotal(period) : std::ranges::max(tally.counts[period]));
    return highest;
}

/// 1, 2 or 5 times a power of ten, so that the grid has a handful of lines at whole numbers.
int GridStep(int highest)
{
    constexpr int MostLines = 8;
    for (int power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (highest / MostLines < factor * power)
                return factor * power;
        }
    }
}

void AddValueAxis(QChart& chart, const Tally& tally, ChartType type, const QString& unit)
{
    const int highest = HighestValue(tally, type);
    const int step = GridStep(highest);
    const int steps = (highest + step - 1) / step + (type == ChartType::Line && highest % step == 0);
    auto* axis = new QValueAxis;
    Attach(chart, axis, Qt::AlignLeft);
    axis->setRange(0, steps * step);
    axis->setTickCount(steps + 1);
    axis->setLabelFormat(type == ChartType::PercentBars ? "%d%" : "%d");
    axis->setTitleText(unit.toHtmlEscaped());
    axis->setLineVisible(false);
}

} // namespace

QColor SeriesColour(qsizetype series)
{
    static constexpr QRgb palette[] = {0x3a6fb0, 0xe8893a, 0x4f9d69, 0xcf4f55, 0x8667b3,
                                       0x3fa3ab, 0xc9a227, 0xd277a8, 0x8c6a55, 0x7d8792};
    constexpr qsizetype Count = std::size(palette);
    const int round = static_cast<int>(series / Count % 3);
    const QColor colour(palette[series % Count]);
    return round == 0 ? colour : round == 1 ? colour.darker(150) : colour.lighter(130);
}

Page::Figure AxisChart(const QRectF& area, const Tally& tally, ChartType type, const QString& unit)
{
    // A single period gives a line or an area no width.
    if (tally.periods.size() == 1 && type == ChartType::Line)
        type = ChartType::Bars;
    else if (tally.periods.size() == 1 && type == ChartType::Area)
        type = ChartType::StackedBars;

    Page::Figure figure{area};
    QChart& chart = *AddChart(figure);
    if (type == ChartType::Line)
        AddLines(chart, tally);
    else if (type == ChartType::Area)
        AddAreas(chart, tally);
    else
        AddBars(chart, tally, type);
    AddPeriodAxis(chart, tally.periods);
    AddValueAxis(chart, tally, type, unit);
    LayOutNow(chart);
    return figure;
}

Page::Figure PieChart(const QRectF& area, const std::vector<int>& counts, qreal size,
                      const QStringList& names)
{
    constexpr qreal SmallestNamedShare = 0.015;
    constexpr qreal SmallestNumberedShare = 0.05;
    const qreal total = std::accumulate(counts.begin(), counts.end(), 0);

    Page::Figure figure{area};
    QChart& chart = *AddChart(figure);
    auto* pie = new QPieSeries;
    pie->setPieSize(size);
    for (qsizetype index = 0; index < std::ssize(counts); ++index) {
        if (counts[index] == 0)
            continue;
        const qreal share = counts[index] / total;
        QPieSlice* slice = pie->append(QString::number(counts[index]), counts[index]);
        slice->setBrush(SeriesColour(index));
        slice->setPen(QPen(share < 1 ? Qt::white : Qt::transparent, 1));
        if (names.isEmpty()) {
            slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
            slice->setLabelFont(ReportFont(LabelHeight, QFont::Bold));
            slice->setLabelBrush(Qt::white);
            slice->setLabelVisible(share * size * size >= SmallestNumberedShare);
        } else {
            slice->setLabel(QString("%1: %2 (%3%)")
                                .arg(names[index].toHtmlEscaped(), slice->label(),
                                     QString::number(qRound(share * WholePercent))));
            slice->setLabelFont(ReportFont(LabelHeight + 1));
            slice->setLabelBrush(Ink::Text);
            slice->setLabelVisible(share >= SmallestNamedShare);
        }
    }
    chart.addSeries(pie);
    LayOutNow(chart);
    return figure;
}

} // namespace reportengine
