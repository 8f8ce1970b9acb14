/*
 * Builds the shared job for the reducer tests: one point a second for every series the reducers
 * copy, with invariant formatting and fixed units. Tests change its locale, date order or units
 * afterwards to vary the files written.
 */
#pragma once

#include <cmath>
#include <cstddef>

#include "common/date_time.h"
#include "veltrix/data/job.h"

namespace veltrix::testing {

// One second in the day units of rvx::DateTime.
inline constexpr double kSecond = 1.0 / 86400.0;

// A job with `count` points a second of every kind the reducers copy: a depth file with speed and
// tension, a pressure gauge with temperature and a CCL/RTD file, started at 10:00:00.4.
inline Job reducerJob(std::size_t count) {
    Job job;
    job.locale = rvx::FormatSettings::invariant();
    // The 400 ms fraction keeps the start off a whole second, so files stating it to the second
    // and rows carrying the fraction can be checked apart.
    const rvx::DateTime start = rvx::encodeDateTime({2024, 3, 5, 10, 0, 0, 400});
    job.starts.depthFile = job.starts.depthCurrent = start;
    job.starts.pressureFile = job.starts.pressureCurrent = start;
    job.starts.ccl = start;
    job.units.pressure = "kPa";
    job.units.temperature = "DegF";
    // CCL values are multiples of 0.05 times hundreds (i % 7 * 100), so dividing by this gain
    // gives whole counts such as 100 and 200.
    job.cclGain = 0.05;
    DepthColumns depth;
    std::vector<double> time, pressure, temperature, ccl, rtd;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = start + static_cast<double>(i) * kSecond;
        const double d = 1000.0 + 0.5 * static_cast<double>(i);
        time.push_back(t);
        depth.time->append(t);
        depth.depth->append(d);
        // The first two points stand still and the rest move at 30.
        depth.speed->append(i < 2 ? 0.0 : 30.0);
        depth.tension->append(800.0 + std::sin(static_cast<double>(i)));
        pressure.push_back(1500.0 + 0.25 * static_cast<double>(i));
        temperature.push_back(80.0 + 0.001 * static_cast<double>(i));
        // Point 0 is forced to zero; after it the values cycle every seven points.
        ccl.push_back(i == 0 ? 0.0 : 0.05 * static_cast<double>(i % 7 * 100));
        rtd.push_back(85.125 + 0.002 * static_cast<double>(i));
    }
    // Hands the depth, speed, tension and time columns to the job's data sets.
    showDepthColumns(job.data, depth);
    job.data.Pressure = DataSet(makeColumn(time), makeColumn(pressure));
    job.data.Temperature = DataSet(makeColumn(time), makeColumn(temperature));
    job.data.CCL = DataSet(makeColumn(time), makeColumn(ccl));
    job.data.BHT = DataSet(makeColumn(time), makeColumn(rtd));
    return job;
}

}  // namespace veltrix::testing
