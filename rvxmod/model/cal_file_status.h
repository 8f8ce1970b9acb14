#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rvxmod/model/tool_string.h"

namespace rvxmod {

// How a tool's calibration file kept in the memory module compares with the tool.
enum class CalFileStatus { NotApplicable, NoMemory, NotPresent, Valid, Expired, Error };

// "No Memory" without a memory module, "N/A" for a tool that needs no calibration; otherwise the
// stored file's date against the tool's: none, equal, older or newer.
CalFileStatus calFileStatusOf(const ToolObj& tool, const ConnectedToolString& toolString);

// The status cell's text in the interface language.
std::string calFileStatusText(CalFileStatus status);

// Background of a status cell (a BGR colour); none for "N/A".
std::optional<std::uint32_t> calFileStatusColour(CalFileStatus status);

}  // namespace rvxmod
