/*
 * Prompts for the CCL gain and stores it only when a number is entered.
 */
#include "veltrix/merge/ccl_gain.h"

#include "common/text_catalogue.h"
#include "veltrix/data/value_prompt.h"

namespace veltrix {

void askCclGain(Job& job, rvx::UserPort& port) {
    const char separator = job.locale.decimalSeparator;
    const std::string answer = promptValue(
        port, rvx::trText("Veltrix", "Enter new CCL Gain value."), job.cclGain, separator);
    // Cancel is detected by comparing with the prompt's cancel marker. A text that is not a number
    // is reported inside enteredNumber.
    if (answer == kPromptCancelled) return;
    const std::optional<double> gain = enteredNumber(answer, separator, port);
    if (!gain) return;
    job.cclGain = cclGainFor(*gain);
}

}  // namespace veltrix
