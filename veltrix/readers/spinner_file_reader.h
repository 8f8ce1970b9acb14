#pragma once

#include <string_view>

#include "veltrix/readers/gauge_file_read.h"

namespace veltrix {

// Reads a spinner file held in memory, as "Save Modifications to File" writes it: the start on
// line 1, the units line on line 6, then data lines of time and spinner rate. fileName names the
// file in messages.
GaugeFileRead readSpinnerText(std::string_view text, const GaugeReadContext& context,
                              std::string_view fileName);

}  // namespace veltrix
