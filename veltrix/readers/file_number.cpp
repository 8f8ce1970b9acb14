/*
 * Tries the locale's decimal separator first, then '.', unless the locale's separator already is
 * '.'.
 */
#include "veltrix/readers/file_number.h"

#include "common/number_parse.h"

namespace veltrix {

std::optional<double> parseFileNumber(std::string_view text, char localeDecimalSeparator) {
    if (const std::optional<double> value = rvx::parseDouble(text, localeDecimalSeparator)) {
        return value;
    }
    if (localeDecimalSeparator == '.') return std::nullopt;
    return rvx::parseDouble(text, '.');
}

}  // namespace veltrix
