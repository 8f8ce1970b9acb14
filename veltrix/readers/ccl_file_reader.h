#pragma once

#include <string_view>

#include "veltrix/readers/gauge_file_read.h"

namespace veltrix {

// Reads a CCL/RTD file held in memory (also used for plain temperature files): the start on
// line 1, the units line after the first empty line and the column titles, then data lines of
// time, CCL value (when the units line names three columns) and borehole temperature. The first
// CCL point of a file is stored as 0, every later one multiplied by the CCL gain. fileName names
// the file in messages.
GaugeFileRead readCclText(std::string_view text, const GaugeReadContext& context,
                          std::string_view fileName);

}  // namespace veltrix
