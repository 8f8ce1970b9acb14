#pragma once

#include <cstdint>
#include <string>

#include "rvxmod/model/tool_string.h"

namespace rvxmod {

// The serial number padded on the left with "0" to five digits ("00077").
std::string fiveDigitSerial(std::int32_t serialNumber);

// A tool's identity text: its code followed by the five-digit serial number ("RR00012"); just the
// digits for a tool without a code. Calibration files name their tool the same way.
std::string toolIdentityText(const std::string& code, std::int32_t serialNumber);
std::string toolIdentityText(const ToolObj& tool);

}  // namespace rvxmod
