#pragma once

#include <string_view>

#include "veltrix/readers/file_dates.h"
#include "veltrix/readers/gauge_file_read.h"
#include "veltrix/readers/line_cursor.h"

namespace veltrix {

// Reads the start of a gauge or RVX file into read.start. A start that cannot be read ends the
// reading: read.stop gets the date warning under the reader's heading, and false is answered.
bool takeStart(GaugeFileRead& read, std::string_view startText, const FileDateRules& dates,
               std::string_view heading);

// CCL/RTD and spinner files give their start on line 1 and share the heading "Incompatible Date
// format"; takes that line from the cursor.
bool takeStartOfFirstLine(GaugeFileRead& read, LineCursor& lines, const FileDateRules& dates);

// The date rules of a file read with the job's date order.
FileDateRules fileDateRulesOf(const GaugeReadContext& context);

}  // namespace veltrix
