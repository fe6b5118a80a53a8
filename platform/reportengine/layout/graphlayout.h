// Reports that count their rows: a chart with its legend, and then the numbers as a table.
#pragma once

#include "platform/reportengine/layout/pagewriter.h"
#include "platform/reportengine/source/reportfile.h"
#include "services/reports/engineinterface.h"

namespace reportengine {

struct GraphOptions {
    ChartType type = ChartType::Bars;
    Period period = Period::Month;
    QString title;
    QString subtitle;
    QString dateRange;
    bool showLegend = true;
};

/// The report must have a graph. Throws Failure and odbc::Error.
void LayOutGraph(PageWriter& writer, const ReportFile& report, const GraphOptions& options, void* connection);

} // namespace reportengine
