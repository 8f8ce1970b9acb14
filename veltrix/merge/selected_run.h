#pragma once

#include "common/user_port.h"

namespace veltrix {

struct Job;

// Computes the merge run of the job's selected run into the job, with the tool offsets when "Use
// Tool String" is checked. Nothing happens without a start point. A refused run ends with its
// message and no records; a loop that meets an unusable value shows "Error occured during merge
// run select" and keeps the records made so far; a run without a single depth step is reported.
// Answers whether a run with records was computed.
bool computeSelectedRun(Job& job, rvx::UserPort& port);

}  // namespace veltrix
