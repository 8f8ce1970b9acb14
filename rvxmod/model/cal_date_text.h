#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rvxmod {

// A calibration or firmware date (a day number) as the grids and forms show it: "yyyy/mm/dd".
std::string dayNumberText(std::int32_t dayNumber);

// The day number of a date typed into a cal-date cell or read from a calibration file's identity
// line: yyyy/mm/dd with any of "-", "\" and "/" between the parts. Nothing for text that is no
// such date, or a day that does not fit the 16 bits a tool keeps.
std::optional<std::int32_t> calDateOfText(std::string_view text);

}  // namespace rvxmod
