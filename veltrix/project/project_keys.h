#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "veltrix/data/sync_point.h"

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

// "SyncPoints0SelRunXY1", ... "SyncPoints0SelSpinner", ...
inline std::string syncPointKey(std::size_t point, std::string_view field) {
    return "SyncPoints" + std::to_string(point) + std::string(field);
}

// The five fields of a sync point in the order written.
inline constexpr std::array<std::pair<std::string_view, int SyncPoint::*>, 5> kSyncPointFields{{
    {"SelRunXY1", &SyncPoint::SelRunXY1},
    {"SelRunXY2", &SyncPoint::SelRunXY2},
    {"SelPressure", &SyncPoint::SelPressure},
    {"SelCCL", &SyncPoint::SelCCL},
    {"SelSpinner", &SyncPoint::SelSpinner},
}};

}  // namespace veltrix
