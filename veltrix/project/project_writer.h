#pragma once

#include "common/ini_file.h"
#include "veltrix/project/project_state.h"

namespace veltrix {

// The project file of a job: section "VTReport" then "VTGraphs", every key in its fixed order.
// Reals are written with the locale separator in the shortest form that reads back exactly;
// grids go into one value each, a cell followed by its column marker; the gradient table keeps
// at most 50 stops.
rvx::IniFile projectFile(const ProjectState& state, char decimalSeparator);

}  // namespace veltrix
