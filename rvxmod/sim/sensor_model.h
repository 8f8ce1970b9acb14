#pragma once

#include <cstdint>
#include <vector>

#include "rvxmod/sim/scenario.h"
#include "rvxmod/sim/well_profile.h"

namespace rvxmod::sim {

// The raw bytes of one live sample of a tool in the given state of the well: the tool's group as
// the get-data answer carries it (a byte the program does not interpret, then the values most
// significant byte first), sized to the tool's sample size. Gauge and RTD counts follow the demo
// calibrations, so converted readings come out as the state says.
std::vector<std::uint8_t> liveSample(const SimTool& tool, const WellState& state);

}  // namespace rvxmod::sim
