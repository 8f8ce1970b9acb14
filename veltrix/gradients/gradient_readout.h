#pragma once

#include <optional>
#include <string>

#include "common/format_settings.h"
#include "veltrix/data/job.h"
#include "veltrix/gradients/stop_gradients.h"

namespace veltrix {

// The three status-bar texts of the gradient plot.
struct GradientReadout {
    std::string pressure;
    std::string temperature;
    std::string depth;
};

// The read-out for the mouse at `depth` on the gradient plot: the first pressure point not
// shallower than the mouse, else the first such temperature point, with the point of the same
// index of the other series. Nothing when neither series has such a point.
std::optional<GradientReadout> gradientReadout(const GradientPlot& plot, double depth,
                                               const JobUnits& units,
                                               const rvx::FormatSettings& locale);

}  // namespace veltrix
