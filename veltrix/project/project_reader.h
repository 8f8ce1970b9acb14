#pragma once

#include <vector>

#include "common/ini_file.h"
#include "common/user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/project/project_state.h"
#include "veltrix/project/series_styles.h"

namespace veltrix {

inline constexpr const char* kCorruptMergeMessage =
    "Corrupt report file, info for Merge is incorrect";

// Reads the report section, the tool string and the sync points of a project file into the
// state, which holds the current grids: a missing row count keeps the current one. Reals are read
// with "." or ","; numbers that cannot be read fall back to their defaults, and only a merge
// selection that is not numbers says so ("Corrupt report file, info for Merge is incorrect")
// and is dropped. The stop list entries carry the job's unit texts.
void readProjectFile(const rvx::IniFile& file, ProjectState& state, char decimalSeparator,
                     const JobUnits& units, rvx::UserPort& port);

// The series styles of a project file in the order written, up to the first colour or width
// that is not a number. A missing Active key shows its series; other missing keys change nothing.
std::vector<StyleChange> readSeriesStyles(const rvx::IniFile& file);

}  // namespace veltrix
