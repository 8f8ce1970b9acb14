#pragma once

#include <string>
#include <vector>

#include "veltrix/merge/run_curves.h"

namespace veltrix {

struct Job;

// What a LAS file is made of besides the job: the series shown on the selected-run chart and the
// values of the well information rows, by row (rows beyond the list are empty).
struct LasSource {
    RunCurves curves;
    std::vector<std::string> wellValues;
};

// The LAS 2.0 text of the job's merge run: version, ~WELL, ~CURVE with a column for each shown
// curve (pseudo-density and differential temperature only with "Include Pseudo-Density"), then
// one row per record with "%11.3f" values. Numbers use "." whatever the locale; lines end in
// CR LF. STEP is the step the run was computed with.
std::string lasDocument(const Job& job, const LasSource& source);

}  // namespace veltrix
