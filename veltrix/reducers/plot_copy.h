#pragma once

#include <cstddef>
#include <vector>

#include "veltrix/data/job.h"
#include "veltrix/reducers/reducer_kind.h"

namespace veltrix {

// One series of a reducer's chart: its own points, so thinning never touches the job.
struct PlotSeries {
    std::vector<double> x;
    std::vector<double> y;

    std::size_t size() const { return x.size(); }
};

// The reducer's copy of a chart. Series 0 is the first series of the source chart and series 1
// the second (depth and speed; pressure and temperature; CCL and RTD); the depth copy also
// carries tension, thinned alike so that rows stay aligned.
struct PlotCopy {
    std::vector<PlotSeries> series;

    // The series whose points are counted, bound the thinning and make the rows of the saved
    // file: series 1, unless series 0 has more points (a pressure gauge without temperature on
    // some lines, a CCL without RTD), so no point of such a plot is left out.
    const PlotSeries& rowSeries() const;
    // "Final points".
    std::size_t pointCount() const { return rowSeries().size(); }
};

// The source series "Original points" counts: depth, pressure or CCL.
const DataSet& countedSourceSeries(const Job& job, ReducerKind kind);

// "&Undo": a fresh copy of the source chart's series. Nothing to copy when the counted source
// series is empty.
PlotCopy copySourcePlot(const Job& job, ReducerKind kind);

}  // namespace veltrix
