#pragma once

#include "common/user_port.h"
#include "veltrix/project/project_state.h"

namespace veltrix {

// "Save Project": nothing for an empty job. The person picks the file ("Report.rep" proposed,
// ".rep" added to a name without extension) and confirms replacing an existing one; the project
// is then written whole or not at all. Answers true when the file was written; a cancelled
// dialog or a No answers false quietly, a file that cannot be written says so.
bool saveProject(const ProjectState& state, bool emptyJob, char decimalSeparator,
                 rvx::UserPort& port);

}  // namespace veltrix
