#pragma once

#include <string_view>

#include "veltrix/readers/gauge_file_read.h"

namespace veltrix {

// The null value of RVX data files: a missing reading, which adds no point.
inline constexpr double kRvxNullValue = -999.25;

// Reads an RVX data file held in memory, as our download writes it in English or Spanish: the
// header block up to its first empty line (the last line beginning with "Start", "Comie" or
// "Begin" gives the start), the column titles, the units line, then data lines of time,
// pressure, temperature, CCL, RTD temperature and spinner, further columns ignored. Every value
// that is not the null value adds a point; CCL values are multiplied by the CCL gain. fileName
// names the file in messages.
GaugeFileRead readRvxText(std::string_view text, const GaugeReadContext& context,
                          std::string_view fileName);

}  // namespace veltrix
