#pragma once

#include <cstddef>
#include <vector>

#include "veltrix/gradients/stop_gradients.h"

namespace veltrix {

struct StopMarker {
    int stop = 0;
    std::size_t sample = 0;
};

// The stops the pressure chart marks: from stop 1 up to the first without a sample (index 0),
// each whose sample lies inside the pressure data.
std::vector<StopMarker> stopMarkers(const StopList& stops, std::size_t pressureCount);

}  // namespace veltrix
