#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "veltrix/gradients/gradient_table.h"
#include "veltrix/gradients/tvd_table.h"

namespace veltrix {

// The stops captured on the pressure chart, beside the table.
struct StopList {
    // The pressure sample each stop took, stop k at [k - 1]; 0 = none.
    std::array<std::size_t, kMaxStops> indices{};
    // The number the next captured stop gets.
    int nextStop = 1;
    // Entries of the "Stop Gradients" list box, one per stop.
    std::vector<std::string> entries;

    int stopCount() const { return nextStop - 1; }

    friend bool operator==(const StopList&, const StopList&) = default;
};

struct GradientPoint {
    double value = 0;  // pressure or temperature
    double depth = 0;  // true vertical depth

    friend bool operator==(const GradientPoint&, const GradientPoint&) = default;
};

// The gradient plot: pressure (`GradPress`) and temperature (`GradTemp`) against TVD.
struct GradientPlot {
    std::vector<GradientPoint> pressure;
    std::vector<GradientPoint> temperature;

    friend bool operator==(const GradientPlot&, const GradientPlot&) = default;
};

// Everything of the job's stop gradients and well geometry; reset by Clear.
struct StopGradients {
    GradientTable table;
    StopList stops;
    GradientPlot plot;
    // The "Gradient" tab is shown once a stop is added or a project holds stops.
    bool tabShown = false;
    // "Deviated Well": TVD from the survey table instead of a copy of the depth.
    bool deviated = false;
    TvdTable tvd;

    friend bool operator==(const StopGradients&, const StopGradients&) = default;
};

}  // namespace veltrix
