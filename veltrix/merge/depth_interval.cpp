/*
 * Validates and prompts for the merge depth step. askDepthInterval runs the prompt, the number
 * parse and checkDepthInterval in that order, and writes the job only when all three pass.
 */
#include "veltrix/merge/depth_interval.h"

#include <cmath>

#include "common/text_catalogue.h"
#include "veltrix/data/job.h"
#include "veltrix/data/value_prompt.h"

namespace veltrix {

rvx::Status checkDepthInterval(double interval) {
    // isfinite rejects NaN and infinity, so 0.0005 fails while 0.001 passes.
    if (std::isfinite(interval) && interval >= kSmallestDepthInterval) return rvx::ok();
    return rvx::fail(rvx::trText("Merge", "The depth interval must be at least 0.001."));
}

void askDepthInterval(Job& job, rvx::UserPort& port) {
    const char separator = job.locale.decimalSeparator;
    const std::string answer =
        promptValue(port, rvx::trText("Merge", "Enter new Depth Interval value."),
                    job.depthInterval, separator);
    if (answer == kPromptCancelled) return;
    const std::optional<double> interval = enteredNumber(answer, separator, port);
    if (!interval) return;
    // A range failure is shown as an error and leaves the old interval in place.
    if (const rvx::Status checked = checkDepthInterval(*interval); !checked) {
        port.showError(checked.error().message);
        return;
    }
    job.depthInterval = *interval;
}

}  // namespace veltrix
