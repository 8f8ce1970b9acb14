#pragma once

#include <vector>

#include "veltrix/data/job.h"
#include "veltrix/merge/run_curves.h"
#include "veltrix/project/series_styles.h"

namespace veltrix {

// The curves of a replayed project's run, as the window shows them after opening it: those of
// the series with data, then shown or hidden as the project's styles say for the selected-run
// chart. Pseudo-density and differential temperature follow the job's "Include Pseudo-Density",
// which a project does not keep.
RunCurves projectRunCurves(const Job& job, const std::vector<StyleChange>& styles);

}  // namespace veltrix
