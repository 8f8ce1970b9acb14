#pragma once

#include <string>
#include <string_view>

namespace veltrix {

// Sections and key names of the project file that reader and writer share.
inline constexpr std::string_view kReportSection = "VTReport";
inline constexpr std::string_view kGraphsSection = "VTGraphs";

inline constexpr std::string_view kTrue = "TRUE";
inline constexpr std::string_view kFalse = "FALSE";

inline std::string_view booleanText(bool value) {
    return value ? kTrue : kFalse;
}

// "ToolString0Label", "ToolString0StartValue", "ToolString0EndValue", ...
inline std::string toolStringKey(std::size_t bar, std::string_view field) {
    return "ToolString" + std::to_string(bar) + std::string(field);
}

}  // namespace veltrix
