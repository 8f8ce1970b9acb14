#include "veltrix/merge/ccl_gain.h"

#include "common/text_catalogue.h"
#include "veltrix/data/value_prompt.h"

namespace veltrix {

void askCclGain(Job& job, rvx::UserPort& port) {
    const char separator = job.locale.decimalSeparator;
    const std::string answer = promptValue(
        port, rvx::trText("Veltrix", "Enter new CCL Gain value."), job.cclGain, separator);
    if (answer == kPromptCancelled) return;
    const std::optional<double> gain = enteredNumber(answer, separator, port);
    if (!gain) return;
    // A gain of 0 would wipe every collar; it stands for "back to the default".
    job.cclGain = *gain == 0 ? kDefaultCclGain : *gain;
}

}  // namespace veltrix
