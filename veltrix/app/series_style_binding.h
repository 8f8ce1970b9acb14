#pragma once

#include <QWidget>
#include <vector>

#include "veltrix/project/series_styles.h"

namespace veltrix {

// The look of the chart series a project keeps, taken from and given to the charts of the
// window. Series are found by chart and series name; a chart not in the window is skipped.
SeriesStyles gatherSeriesStyles(const QWidget& window);

// Applies styles read from a project in their order: visibility, colour (also of the series' own
// axis line, labels and title), pen width and axis title. Afterwards the temperature axis labels of
// the whole-merge chart take the colour of its shown temperature series.
void applySeriesStyles(QWidget& window, const std::vector<StyleChange>& changes);

}  // namespace veltrix
