#pragma once

#include <string>
#include <vector>

#include "rvxmod/model/tool_string.h"
#include "rvxmod/sampling/live_reading.h"

namespace rvxmod {

// Row labels of a tool's display window in the interface language, one per displayRowCount row:
// the quantity and, in brackets, its unit or "Raw".
std::vector<std::string> displayRowLabels(std::uint32_t toolType, const ReadingFormat& format);

// The window's caption: name, "-", "SN", ": ", then tool code and five-digit serial.
std::string displayCaption(const ToolObj& tool);

}  // namespace rvxmod
