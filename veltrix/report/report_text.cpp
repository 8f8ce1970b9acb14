/*
 * Formats the report's numbers with two decimals and the locale's separators, and data-point times
 * with one fixed pattern read through the locale.
 */
#include "veltrix/report/report_text.h"

#include "common/date_format.h"
#include "common/number_format.h"

namespace veltrix {

std::string reportNumber(double value, const rvx::FormatSettings& locale) {
    return rvx::formatFixed(value, 2, locale.decimalSeparator, locale.thousandSeparator);
}

std::string reportTime(rvx::DateTime time, const rvx::FormatSettings& locale) {
    return rvx::formatDateTime("mm/dd hh:mm:ss AM/PM", time, locale);
}

}  // namespace veltrix
