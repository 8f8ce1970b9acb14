#pragma once

#include <string_view>

#include "veltrix/readers/file_dates.h"
#include "veltrix/readers/gauge_file_read.h"

namespace veltrix {

// Reads the start of a gauge or RVX file into read.start. A start that cannot be read ends the
// reading: read.stop gets the date warning under the reader's heading, and false is answered.
bool takeStart(GaugeFileRead& read, std::string_view startText, const FileDateRules& dates,
               std::string_view heading);

// The date rules of a file read with the job's date order.
FileDateRules fileDateRulesOf(const GaugeReadContext& context);

}  // namespace veltrix
