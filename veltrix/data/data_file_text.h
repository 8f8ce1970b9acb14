#pragma once

#include <cstddef>
#include <string>

#include "common/date_time.h"
#include "common/format_settings.h"

namespace veltrix {

// Pieces of the data files the program writes for its own readers to load again.

// The start as a file states it: whole seconds. Times are counted from this written start, so
// they read back at their own moments even when the start itself carried a fraction.
rvx::DateTime wholeSecondStart(rvx::DateTime start);

// The start with its date in the given pattern (the job's date format pattern, or the fixed
// order of a file kind) and its time with ":", which the readers accept whatever the locale.
std::string fileStartText(rvx::DateTime start, const rvx::FormatSettings& locale,
                          const std::string& datePattern);

// Fixed decimals with the given separator, right-aligned in the width (spaces in front).
std::string rightAligned(double value, int decimals, std::size_t width, char decimalSeparator);

}  // namespace veltrix
