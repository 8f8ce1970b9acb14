/*
 * Converts a table cell's text to a number, accepting "." or "," as separator, and fails with a
 * translated message such as "'abc' is not a valid floating point value".
 */
#include "veltrix/gradients/cell_number.h"

#include <string>

#include "common/number_parse.h"
#include "common/text_catalogue.h"

namespace veltrix {

rvx::Result<double> cellNumber(std::string_view text, char decimalSeparator) {
    if (const auto value = rvx::parseDoubleEitherSeparator(text, decimalSeparator)) return *value;
    return rvx::fail("'" + std::string(text) + "' " +
                     rvx::trText("Gradients", "is not a valid floating point value"));
}

}  // namespace veltrix
