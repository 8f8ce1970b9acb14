#pragma once

#include <cstddef>

#include "common/user_port.h"

namespace veltrix {

struct Job;

enum class RunPick {
    Unchanged,
    // A run point was marked or the defined run erased.
    Changed,
    // The second point was marked with Ctrl: the run was merged.
    Merged,
};

// A Shift- or Ctrl-click that picked point `depthIndex` of the depth record on the merge chart.
// With a run already defined, asks whether to erase it first. Asks to mark the point as the
// start or end of the run; an end earlier than the start is ignored without a question. Marking
// the end point with Ctrl merges the run.
RunPick pickRunPoint(Job& job, std::size_t depthIndex, bool ctrlHeld, rvx::UserPort& port);

}  // namespace veltrix
