#pragma once

#include <cstddef>

#include "common/user_port.h"

namespace veltrix {

struct Job;

// The gauge series of the merge chart an event can be marked on.
enum class GaugeSeries { Pressure_m, Temp_m, CCL_m, RTD_m, Spinner_m };

// A Shift- or Ctrl-click that picked point `index` of a gauge series on the merge chart: asks
// "Selecting Event" with the point's time and value and, on Yes, marks it as the event of its
// clock (SelPressure, SelCCL or SelSpinner). With an RVX file loaded every gauge shares one
// sample index per moment, so the other marks whose series have as many points are set too.
// Answers whether a mark was set.
bool markEvent(Job& job, GaugeSeries series, std::size_t index, rvx::UserPort& port);

}  // namespace veltrix
