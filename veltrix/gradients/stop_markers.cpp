/*
 * Collects the stops whose pressure sample can be marked on the chart.
 */
#include "veltrix/gradients/stop_markers.h"

namespace veltrix {

std::vector<StopMarker> stopMarkers(const StopList& stops, std::size_t pressureCount) {
    std::vector<StopMarker> markers;
    for (int stop = 1; stop <= kMaxStops; ++stop) {
        const std::size_t sample = stops.indices[static_cast<std::size_t>(stop - 1)];
        // Index 0 means no stop, so the scan ends at the first gap. A stop that took sample 0 also
        // ends it.
        if (sample == 0) break;
        if (sample < pressureCount) markers.push_back({stop, sample});
    }
    return markers;
}

}  // namespace veltrix
