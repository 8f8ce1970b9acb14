#pragma once

#include "common/user_port.h"
#include "veltrix/data/job.h"

namespace veltrix {

// "CCL Gain": asks "Enter new CCL Gain value." proposing the current gain. Cancel, or a text that
// is not a number (reported), keeps the gain; 0 means the default 0.05. The gain multiplies CCL
// values while they are read, so data already loaded keeps the gain it was read with.
void askCclGain(Job& job, rvx::UserPort& port);

// The gain an entered value stands for: a gain of 0 would wipe every collar, so 0 means the
// default 0.05.
inline double cclGainFor(double entered) {
    return entered == 0 ? kDefaultCclGain : entered;
}

}  // namespace veltrix
