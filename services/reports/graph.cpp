#include "services/reports/graph.h"

#include "records/report.h"
#include "records/util/datetime.h"

#include <utility>

namespace reports {
namespace {

using reportengine::ChartType;
using reportengine::Period;

/// The engine has no third dimension, so those kinds are drawn flat.
ChartType EngineChart(std::int32_t chart)
{
    switch (chart) {
    case ReportChart::Stacked:
    case ReportChart::Stacked3D:
        return ChartType::StackedBars;
    case ReportChart::Percent:
    case ReportChart::Percent3D:
        return ChartType::PercentBars;
    case ReportChart::Pie:
        return ChartType::Pie;
    case ReportChart::Pies:
        return ChartType::Pies;
    case ReportChart::ProportionalPies:
        return ChartType::ProportionalPies;
    case ReportChart::Line:
        return ChartType::Line;
    case ReportChart::Area:
        return ChartType::Area;
    default:
        return ChartType::Bars;
    }
}

/// With the end of the graph's title.
std::pair<Period, const char*> EnginePeriod(std::int32_t period)
{
    switch (period) {
    case ReportPeriod::Weekly:
        return {Period::Week, " - Weekly"};
    case ReportPeriod::Monthly:
        return {Period::Month, " - Monthly"};
    case ReportPeriod::Quarterly:
        return {Period::Quarter, " - Quarterly"};
    case ReportPeriod::Yearly:
        return {Period::Year, " - Yearly"};
    default:
        return {Period::Day, " - Daily"};
    }
}

/// The column that the graph's dates limit; null when they limit nothing.
const char* RangeColumn(const KSReport& report)
{
    const auto isSet = [](KSTime time) { return time != 0 && time != NullTime; };
    if (!report.IsGraph() || !isSet(report.FromDate) || !isSet(report.ToDate))
        return nullptr;
    if (report.DateChoice == ReportDate::HistoryChange)
        return "Incident_History.ChangeDate";
    return report.DateChoice == ReportDate::IncidentStart ? "Incident.StartDate" : nullptr;
}

} // namespace

std::string WithDateRange(std::string_view condition, const KSReport& report)
{
    const char* const column = RangeColumn(report);
    if (!column)
        return std::string(condition);
    const auto compare = [&](const char* relation, KSTime time) {
        return std::string(column) + relation + "#" + KSDateTime::FormatTime(time) + "#";
    };
    const std::string range =
        "(" + compare(" >= ", report.FromDate) + " AND " + compare(" < ", report.ToDate) + ")";
    return condition.empty() ? range : "(" + std::string(condition) + ") AND " + range;
}

GraphSettings::GraphSettings(const KSReport& report) : m_subtitle(report.Filter)
{
    const auto [period, suffix] = EnginePeriod(report.Period);
    m_title = report.Name + suffix;
    if (RangeColumn(report))
        m_dateRange = KSDateTime::FormatTime(report.FromDate) + " - " + KSDateTime::FormatTime(report.ToDate);
    m_settings = {.type = EngineChart(report.ChartType),
                  .period = period,
                  .title = m_title.c_str(),
                  .subtitle = m_subtitle.c_str(),
                  .dateRange = m_dateRange.c_str(),
                  .showLegend = report.GraphOptions != 0};
}

} // namespace reports
