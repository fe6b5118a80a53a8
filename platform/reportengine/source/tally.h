// The numbers behind a graph: how many rows fall into each period, for each series.
#pragma once

#include "platform/reportengine/source/reportfile.h"
#include "services/reports/engineinterface.h"

#include <QStringList>

#include <vector>

namespace reportengine {

struct Tally {
    QStringList periods;                  ///< In the order of time.
    QStringList series;                   ///< In the order in which the rows bring them up.
    std::vector<std::vector<int>> counts; ///< By period, then by series.

    int PeriodTotal(qsizetype period) const;
    std::vector<int> SeriesTotals() const;
};

/// Rows without a date are not counted. Quiet periods between the first and the last are listed with zeros,
/// unless they are too many to draw. A week begins on Sunday.
Tally CountRows(const Rows& result, const Graph& graph, Period period);

} // namespace reportengine
