#pragma once

#include <string_view>

#include "common/result.h"
#include "veltrix/reducers/plot_copy.h"

namespace veltrix {

// "&Reduce" with N = `every`: in each cycle of N steps, N - 1 points are deleted and the point
// after each deleted one is passed over, counted on the row series; point 0 always stays. One
// pass keeps N / (2N - 1) of the points: N = 1 keeps all, N = 2 two thirds, N = 3 three fifths,
// large N about half. Every series loses the same indices, so rows stay aligned. Linear time,
// however many points.
void thinPlot(PlotCopy& copy, int every);

// The "Reduce every:" text as N: a whole number of 1 or more; anything else is refused with a
// message saying so (a text that is no number at all, 0 or below).
rvx::Result<int> parseReduceEvery(std::string_view text);

}  // namespace veltrix
