#pragma once

#include <vector>

#include "veltrix/data/job.h"
#include "veltrix/merge/record_loop.h"

namespace veltrix::testing {

// Hand-made jobs for the merge: times are given in seconds after a fixed start.
inline constexpr double kStartDay = 45000.0;

inline double dayAt(double seconds) {
    return kStartDay + seconds / 86400.0;
}

inline std::vector<double> daysAt(const std::vector<double>& seconds) {
    std::vector<double> days;
    for (const double s : seconds) days.push_back(dayAt(s));
    return days;
}

inline DataSet timeSeries(const std::vector<double>& seconds, std::vector<double> values) {
    return DataSet(makeColumn(daysAt(seconds)), makeColumn(std::move(values)));
}

// A depth record one point a second with the given depths; speed is the point's index.
inline void setDepthRecord(Job& job, const std::vector<double>& depths) {
    DepthColumns columns;
    std::vector<double> seconds;
    std::vector<double> speeds;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        seconds.push_back(static_cast<double>(i));
        speeds.push_back(static_cast<double>(i));
    }
    columns.time = makeColumn(daysAt(seconds));
    columns.depth = makeColumn(depths);
    columns.speed = makeColumn(speeds);
    showDepthColumns(job.data, columns);
}

// Depths from `from` changing by `perSecond` for `seconds` + 1 points.
inline std::vector<double> steadyDepths(double from, double perSecond, int seconds) {
    std::vector<double> depths;
    for (int i = 0; i <= seconds; ++i) depths.push_back(from + perSecond * i);
    return depths;
}

// One sample a second from `firstSecond` to `lastSecond` of value(second).
template <class Value>
DataSet sampledSeries(int firstSecond, int lastSecond, Value value) {
    std::vector<double> seconds;
    std::vector<double> values;
    for (int s = firstSecond; s <= lastSecond; ++s) {
        seconds.push_back(s);
        values.push_back(value(static_cast<double>(s)));
    }
    return timeSeries(seconds, std::move(values));
}

// Selects the run between two depth points.
inline void selectRun(Job& job, int start, int end) {
    job.selection.SelRunXY1 = start;
    job.selection.SelRunXY2 = end;
    job.selection.SelPoint1 = job.data.Depth.x(static_cast<std::size_t>(start));
    job.selection.SelPoint2 = job.data.Depth.x(static_cast<std::size_t>(end));
    job.selection.state = MergeSelection::kRunDefined;
}

inline MergeRunRequest requestFor(const Job& job, SensorOffsets offsets = {}) {
    MergeRunRequest request;
    request.series = mergeSeriesOf(job.data);
    request.selection = job.selection;
    request.depthInterval = job.depthInterval;
    request.offsets = offsets;
    return request;
}

}  // namespace veltrix::testing
