#include "platform/reportengine/source/tally.h"

#include "platform/core/text.h"

#include <QDate>
#include <QLocale>

#include <map>
#include <numeric>

namespace reportengine {
namespace {

constexpr int DaysPerWeek = 7;
constexpr int MonthsPerQuarter = 3;
constexpr std::size_t MostPeriodsToFill = 800;

using Counts = std::map<QDate, std::vector<int>>;

int QuartersBefore(QDate date)
{
    return (date.month() - 1) / MonthsPerQuarter;
}

QDate StartOf(Period period, QDate date)
{
    switch (period) {
    case Period::Week:
        return date.addDays(-(date.dayOfWeek() % DaysPerWeek));
    case Period::Month:
        return {date.year(), date.month(), 1};
    case Period::Quarter:
        return {date.year(), QuartersBefore(date) * MonthsPerQuarter + 1, 1};
    case Period::Year:
        return {date.year(), 1, 1};
    case Period::Day:
        break;
    }
    return date;
}

QDate Following(Period period, QDate start)
{
    switch (period) {
    case Period::Week:
        return start.addDays(DaysPerWeek);
    case Period::Month:
        return start.addMonths(1);
    case Period::Quarter:
        return start.addMonths(MonthsPerQuarter);
    case Period::Year:
        return start.addYears(1);
    case Period::Day:
        break;
    }
    return start.addDays(1);
}

QString NameOf(Period period, QDate start)
{
    switch (period) {
    case Period::Month:
        return QLocale::c().toString(start, u"MMM yyyy");
    case Period::Quarter:
        return QString("Q%1 %2").arg(QuartersBefore(start) + 1).arg(start.year());
    case Period::Year:
        return QString::number(start.year());
    case Period::Day:
    case Period::Week:
        break;
    }
    return start.toString(u"MM/dd/yyyy");
}

void AddQuietPeriods(Counts& counts, Period period)
{
    if (counts.empty())
        return;
    std::vector<QDate> starts;
    for (QDate start = counts.begin()->first; start < counts.rbegin()->first;
         start = Following(period, start)) {
        if (starts.size() == MostPeriodsToFill)
            return;
        starts.push_back(start);
    }
    for (const QDate start : starts)
        counts.try_emplace(start);
}

} // namespace

int Tally::PeriodTotal(qsizetype period) const
{
    return std::accumulate(counts[period].begin(), counts[period].end(), 0);
}

std::vector<int> Tally::SeriesTotals() const
{
    std::vector<int> totals(series.size());
    for (const auto& period : counts)
        std::transform(period.begin(), period.end(), totals.begin(), totals.begin(), std::plus());
    return totals;
}

Tally CountRows(const Rows& result, const Graph& graph, Period period)
{
    constexpr std::size_t DateLength = std::string_view("YYYY-MM-DD").size();
    const std::size_t dateColumn = result.ColumnIndex(graph.dateColumn);

    Tally tally;
    Counts counts;
    std::map<std::string, std::size_t, core::LessNoCase> seriesIndexes;
    for (const Row& row : result.rows) {
        const QDate date =
            QDate::fromString(QString::fromStdString(row[dateColumn].substr(0, DateLength)), Qt::ISODate);
        if (!date.isValid())
            continue;
        const std::string name = graph.series.IsEmpty() ? graph.unit : graph.series.Fill(result, row);
        const auto [series, isNew] = seriesIndexes.try_emplace(name, seriesIndexes.size());
        if (isNew)
            tally.series.append(QString::fromStdString(name));
        auto& ofPeriod = counts[StartOf(period, date)];
        ofPeriod.resize(seriesIndexes.size());
        ++ofPeriod[series->second];
    }

    AddQuietPeriods(counts, period);
    for (auto& [start, ofPeriod] : counts) {
        ofPeriod.resize(seriesIndexes.size());
        tally.periods.append(NameOf(period, start));
        tally.counts.push_back(std::move(ofPeriod));
    }
    return tally;
}

} // namespace reportengine
