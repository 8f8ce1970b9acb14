/*
 * Formatting pieces for the data files the program writes: a start cut to whole seconds, the start
 * line text, and right-aligned fixed numbers.
 */
#include "veltrix/data/data_file_text.h"

#include "common/date_format.h"
#include "common/fixed_text.h"
#include "common/number_format.h"

namespace veltrix {

rvx::DateTime wholeSecondStart(rvx::DateTime start) {
    rvx::CivilDateTime civil = rvx::decodeDateTime(start);
    // Milliseconds are dropped, not rounded, so 12:00:05.700 becomes 12:00:05.
    civil.millisecond = 0;
    return rvx::encodeDateTime(civil);
}

std::string fileStartText(rvx::DateTime start, const rvx::FormatSettings& locale,
                          const std::string& datePattern) {
    rvx::FormatSettings settings = locale;
    settings.shortDateFormat = datePattern;
    // The time separator is forced to ':' while the date uses the given pattern; the rest of the
    // locale's settings are kept.
    settings.timeSeparator = ':';
    return rvx::formatDateTime("ddddd hh:nn:ss", start, settings);
}

std::string rightAligned(double value, int decimals, std::size_t width, char decimalSeparator) {
    return rvx::PadC(rvx::formatFixed(value, decimals, decimalSeparator), width, true, ' ');
}

}  // namespace veltrix
