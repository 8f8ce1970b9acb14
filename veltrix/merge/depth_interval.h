#pragma once

#include <string>

#include "common/result.h"
#include "common/user_port.h"

namespace veltrix {

struct Job;

// The smallest depth step a run is merged at: the LAS file writes depths with 3 decimals, and a
// zero or negative step would never reach the end of a run.
inline constexpr double kSmallestDepthInterval = 0.001;

// Refuses a depth interval that is not a number of at least the smallest step.
rvx::Status checkDepthInterval(double interval);

// "Depth Step Value (LAS file)": asks "Enter new Depth Interval value." with the current
// interval. Cancel leaves it unchanged; a text that is not a number, or a number below the
// smallest step, is reported and leaves it unchanged too.
void askDepthInterval(Job& job, rvx::UserPort& port);

}  // namespace veltrix
