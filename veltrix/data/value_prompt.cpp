/*
 * Prompts for a number through the UserPort and converts typed text, telling the person when the
 * text is not a number.
 */
#include "veltrix/data/value_prompt.h"

#include "common/number_format.h"
#include "common/number_parse.h"
#include "common/text_catalogue.h"

namespace veltrix {

std::string promptValue(rvx::UserPort& port, std::string_view prompt, double current,
                        char decimalSeparator) {
    // An absent answer from askText becomes kPromptCancelled, so the caller always gets a string
    // and must check for the marker.
    return port.askText(prompt, rvx::formatFixed(current, 3, decimalSeparator))
        .value_or(std::string(kPromptCancelled));
}

std::optional<double> enteredNumber(std::string_view text, char decimalSeparator,
                                    rvx::UserPort& port) {
    const std::optional<double> number = rvx::parseDouble(text, decimalSeparator);
    // The error quotes the text before the translated message; the caller gets no number and
    // decides what to keep.
    if (!number) {
        port.showError("'" + std::string(text) + "'" +
                       rvx::trText("Veltrix", " is not a valid floating point value."));
    }
    return number;
}

}  // namespace veltrix
