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

// Adds the axes to the chart's axis rect, stacked outward from the plot. On the left, speed and
// tension share the edge, speed over the lower half and tension over the upper half of the plot
// (each series is drawn in its half, a narrow band apart), then temperature, then pressure; on
// the right depth, then CCL, then spinner.
MergeAxes createMergeAxes(QCPAxisRect& rect);

// Shows the axes that carry a shown series, fits each to its series and stacks them: each axis
// takes the room its labels and title need, so an axis without a shown series takes none and
// the axes outside it move in. Temperature starts outside the wider of speed and tension.
void layOutMergeAxes(QCustomPlot& chart, const MergeAxes& axes);

}  // namespace veltrix
