/*
 * Builds an in-memory merged Job without reading files: 361 samples at 10 s spacing over one hour.
 * Depth follows a half sine down to 3000 ft and back, speed follows its cosine, and every gauge is
 * derived from the depth or the sample index.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "veltrix/data/job.h"

namespace veltrix::testing {

inline constexpr double kLoggedStartDay = 45000.0;

// A merged logging trip of an hour sampled every 10 s: down to 3000 ft and back, with tension
// and every gauge.
inline Job loggedJob() {
    Job job;
    std::vector<double> times;
    std::vector<double> depths;
    std::vector<double> speeds;
    std::vector<double> tensions;
    for (int s = 0; s <= 3600; s += 10) {
        // Times are day numbers: each second adds 1/86400 of a day, so s = 3600 lands at
        // kLoggedStartDay + 0.0416667.
        times.push_back(kLoggedStartDay + s / 86400.0);
        // Depth peaks at s = 1800, where the sine is 1, at 3000. Speed runs from +100 to −100 and
        // crosses zero there.
        const double depth = 3000.0 * std::sin(std::numbers::pi * s / 3600.0);
        depths.push_back(depth);
        speeds.push_back(100.0 * std::cos(std::numbers::pi * s / 3600.0));
        tensions.push_back(800.0 + depth / 10.0);
    }
    DepthColumns columns;
    columns.time = makeColumn(times);
    columns.depth = makeColumn(depths);
    columns.speed = makeColumn(speeds);
    columns.tension = makeColumn(tensions);
    showDepthColumns(job.data, columns);
    // Each gauge gets its own time column. At 1800 s, pressure is 14.7 + 0.433 × 3000 = 1313.7.
    const auto gauge = [&](auto value) {
        std::vector<double> values;
        for (std::size_t i = 0; i < times.size(); ++i) values.push_back(value(i, depths[i]));
        return DataSet(makeColumn(times), makeColumn(std::move(values)));
    };
    job.data.Pressure = gauge([](std::size_t, double d) { return 14.7 + 0.433 * d; });
    job.data.Temperature = gauge([](std::size_t, double d) { return 80.0 + 0.015 * d; });
    // CCL spikes to 40 on every ninth sample, that is every 90 s.
    job.data.CCL = gauge([](std::size_t i, double) { return i % 9 == 0 ? 40.0 : 0.0; });
    job.data.BHT = gauge([](std::size_t, double d) { return 79.0 + 0.016 * d; });
    job.data.Spinner = gauge([](std::size_t i, double) { return 2.0 + std::sin(i / 5.0); });
    job.units.pressure = "psia";
    job.units.temperature = "degF";
    job.flags.merged = true;
    return job;
}

}  // namespace veltrix::testing
