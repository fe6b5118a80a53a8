// Charts, drawn by Qt Charts into figures for a page. They have no legend of their own.
#pragma once

#include "platform/reportengine/layout/document.h"
#include "platform/reportengine/source/tally.h"

namespace reportengine {

QColor SeriesColour(qsizetype series);

/// Bars, lines or areas over the tally's periods.
Page::Figure AxisChart(const QRectF& area, const Tally& tally, ChartType type, const QString& unit);

/// One pie with a slice for each count that is not zero. `size` is the diameter as a part of the area's
/// shorter side. With `names` the slices are labelled around the pie, else the larger ones show their count.
Page::Figure PieChart(const QRectF& area, const std::vector<int>& counts, qreal size,
                      const QStringList& names = {});

} // namespace reportengine
