#pragma once

#include "common/user_port.h"

namespace veltrix {

struct Job;

// "&Merge all": lays the data sets over one time axis. Refused with "Not enough files open" when
// the depth, pressure, CCL and spinner data each hold at most one point; otherwise raises the
// merged flag. Answers whether the merge chart is to be shown.
bool mergeAll(Job& job, rvx::UserPort& port);

}  // namespace veltrix
