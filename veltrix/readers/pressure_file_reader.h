#pragma once

#include <string_view>

#include "veltrix/readers/gauge_file_read.h"

namespace veltrix {

// Reads a pressure/temperature file held in memory: the gauge layout (blank-separated, start on
// line 1) or, when line 1 names a "Recorder", the comma-separated Recorder layout whose line 2
// gives the date format of the start on line 3. Fills `Pressure` and, where lines carry one,
// `Temperature`. fileName names the file in messages.
GaugeFileRead readPressureText(std::string_view text, const GaugeReadContext& context,
                               std::string_view fileName);

}  // namespace veltrix
