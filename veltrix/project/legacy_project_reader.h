#pragma once

#include <string_view>

#include "common/format_settings.h"
#include "common/result.h"
#include "common/user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/project/project_state.h"

namespace veltrix {

// Reads a legacy project: blocks of lines under brace headers ("{Well Info}", "{Depth File}",
// "{Pressure Gradient}", "{TVD}", "{Merge}", "{JOBLOG}", "{COMMENT}", "{SETTINGS}", ...), lists
// split at the locale list separator, the gradient and TVD blocks in fixed columns. The state
// holds the grids of the cleared job and takes what the file gives; the stop list entries carry
// the job's unit texts. A header met at the end of a block is read as the next block even when
// files usually give it earlier. Stops beyond 50 are dropped with a warning. At the end the
// gradients are calculated as "Calculate Gradients" does. A stop or run index or a run time that
// is not a number ends the reading with its conversion message; what was read before stays.
rvx::Status readLegacyProject(std::string_view text, ProjectState& state,
                              const rvx::FormatSettings& locale, const JobUnits& units,
                              rvx::UserPort& port);

}  // namespace veltrix
