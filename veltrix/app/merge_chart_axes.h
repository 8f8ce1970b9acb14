#pragma once

#include <array>

#include "veltrix/app/qcustomplot_header.h"

namespace veltrix {

// The seven vertical axes of the merge chart, by their custom-axis number.
enum MergeAxis {
    SpeedAxis = 0,
    TensionAxis = 1,
    TemperatureAxis = 2,
    CclAxis = 3,
    SpinnerAxis = 4,
    PressureAxis = 5,
    DepthAxis = 6,
    MergeAxisCount = 7
};

using MergeAxes = std::array<QCPAxis*, MergeAxisCount>;

// Adds the axes to the chart's axis rect: speed, tension, temperature and pressure on the left,
// depth, CCL and spinner on the right, each side from the plot outward.
MergeAxes createMergeAxes(QCPAxisRect& rect);

// Shows the axes that carry a shown series and fits each to its series.
void layOutMergeAxes(QCustomPlot& chart, const MergeAxes& axes);

}  // namespace veltrix
