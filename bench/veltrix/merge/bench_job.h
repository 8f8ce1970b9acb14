/*
 * Builds the synthetic logging job the merge benchmarks share: a depth record and five gauge
 * series of one sample a second, with the run already selected. tenThousandFootJob fills the depth
 * columns itself. It calls secondsSeries for each gauge, which turns a whole-second range and a
 * value function into time and value columns.
 */
#pragma once

#include <cmath>
#include <vector>

#include "veltrix/data/job.h"

namespace veltrix::bench {

// The run the merge goals are set for: 10,000 ft logged downward at 100 ft/min, the depth
// record and every gauge sampled once a second; merged at 0.1 ft that is 100,000 records.
inline constexpr double kStartDay = 45000.0;
inline constexpr double kFeetPerSecond = 100.0 / 60.0;
// 10,000 ft at 100/60 ft/s takes 6000 s, so the depth runs from 100 to 10,100 ft.
inline constexpr int kRunSeconds = 6000;

// Both ends are included, so -60 to 6060 gives 6121 samples. Times are day numbers, with a second
// being 1/86400 of a day.
inline DataSet secondsSeries(int from, int to, double (*value)(double)) {
    std::vector<double> times;
    std::vector<double> values;
    for (int s = from; s <= to; ++s) {
        times.push_back(kStartDay + s / 86400.0);
        values.push_back(value(s));
    }
    return DataSet(makeColumn(std::move(times)), makeColumn(std::move(values)));
}

inline Job tenThousandFootJob() {
    Job job;
    DepthColumns depth;
    // 6001 depth samples, for s from 0 to 6000.
    for (int s = 0; s <= kRunSeconds; ++s) {
        depth.time->append(kStartDay + s / 86400.0);
        depth.depth->append(100.0 + kFeetPerSecond * s);
        depth.speed->append(100.0);
        depth.tension->append(800.0 + 0.05 * s);
    }
    showDepthColumns(job.data, depth);
    // The gauges start a minute before and end a minute after the depth record, so every depth
    // time lies inside their span.
    const int first = -60;
    const int last = kRunSeconds + 60;
    job.data.Pressure = secondsSeries(first, last, [](double s) { return 50.0 + 0.72 * s; });
    job.data.Temperature = secondsSeries(first, last, [](double s) { return 80.0 + 0.01 * s; });
    job.data.CCL = secondsSeries(first, last, [](double s) { return std::sin(s) * 100.0; });
    job.data.BHT = secondsSeries(first, last, [](double s) { return 81.0 + 0.01 * s; });
    job.data.Spinner = secondsSeries(first, last, [](double s) { return 5.0 + std::cos(s); });
    job.units.pressure = "psi";
    job.units.temperature = "degF";
    job.flags.merged = true;
    job.includePseudoDensity = true;
    // The run bounds are depth sample indices 0 and 6000, with the matching depth times as the
    // selection points.
    job.selection.SelRunXY1 = 0;
    job.selection.SelRunXY2 = kRunSeconds;
    job.selection.SelPoint1 = job.data.Depth.x(0);
    job.selection.SelPoint2 = job.data.Depth.x(kRunSeconds);
    job.selection.state = MergeSelection::kRunDefined;
    return job;
}

}  // namespace veltrix::bench
