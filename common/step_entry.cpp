/*
 * Turns an edit's text into a step of 1 or more, and tells a whole number that is too small apart
 * from text that is no whole number at all.
 */
#include "common/step_entry.h"

#include <string>

#include "common/fixed_text.h"
#include "common/number_parse.h"
#include "common/text_catalogue.h"

namespace rvx {

Result<int> parseStepEntry(std::string_view text, std::string_view entryName) {
    const std::optional<int> step = parseInteger<int>(text);
    if (step && *step >= 1) return *step;
    const std::string shown(trim(text));
    // A whole number below 1, e.g. "-2", gives "-2 is not allowed"; text such as "1.5", or a
    // number beyond int's range, is quoted as not a whole number.
    const std::string problem =
        step ? shown + trText("StepEntry", " is not allowed")
             : "'" + shown + "'" + trText("StepEntry", " is not a whole number");
    return fail(std::string(entryName) + ": " + problem + "; " +
                trText("StepEntry", "give a whole number, 1 or more."));
}

}  // namespace rvx
