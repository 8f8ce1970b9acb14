#pragma once

#include <string>

#include "common/date_time.h"
#include "common/format_settings.h"

namespace veltrix {

// How the report writes its values: numbers with thousands separators and 2 decimals...
std::string reportNumber(double value, const rvx::FormatSettings& locale);
// ...and times of data points as "mm/dd hh:mm:ss AM/PM".
std::string reportTime(rvx::DateTime time, const rvx::FormatSettings& locale);

}  // namespace veltrix
