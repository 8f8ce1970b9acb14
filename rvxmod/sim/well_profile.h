#pragma once

#include "rvxmod/link/clock.h"

namespace rvxmod::sim {

// Where the simulated tool string is in its well and what its sensors feel there. The string is
// run up and down slowly between two depths in a water-filled well, so live readings change
// smoothly and stay inside the range the demo calibrations cover.
struct WellState {
    double depthMetres = 0.0;
    double speedMetresPerSecond = 0.0;  // positive going down
    double psiAbsolute = 0.0;
    double celsius = 0.0;
    bool collarPassed = false;  // a casing collar went by during the last second
    double spinnerRevsPerSecond = 0.0;
};

WellState wellStateAt(link::Millis sinceStart);

}  // namespace rvxmod::sim
