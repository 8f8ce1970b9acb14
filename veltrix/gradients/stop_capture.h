#pragma once

#include <cstddef>
#include <optional>

#include "common/date_time.h"
#include "common/user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/gradients/stop_gradients.h"
#include "veltrix/project/job_log.h"

namespace veltrix {

// The gauge sample under the mouse on the pressure chart: the sample before the first pressure
// sample at or after `time` (never before the first), or the same in the temperature data when
// the mouse lies beyond the last pressure sample. Nothing when neither has a sample that late.
std::optional<std::size_t> stopSampleAt(const Job& job, rvx::DateTime time);

// Capturing the sample as the next stop (Ctrl held on release). The same sample as the previous
// stop does nothing. Otherwise the person is asked; Yes writes depth (after a merge), pressure and
// temperature into the stop's row, a list entry, the sample index and a job log row in the first
// row without a time; a beep follows the answer. A 51st stop is refused with a message, since a
// project keeps 50. Answers true when the stop was added.
bool captureStop(StopGradients& gradients, JobLog& log, const Job& job, std::size_t sample,
                 rvx::UserPort& port);

}  // namespace veltrix
