#pragma once

#include "common/result.h"
#include "veltrix/gradients/stop_gradients.h"

namespace veltrix {

// Fills the TVD cells of the captured stops. A well that is not deviated (or whose first survey
// TVD is negative) copies each Depth text unchanged. A deviated well interpolates each stop's
// depth between the first survey row at or above it and the first at or below it, scanning from
// the top; a stop above or below the whole survey follows the survey's nearest segment. A segment
// whose TVD does not increase, or whose two depths are equal, gives TVD = MD. A cell read that
// holds no number ends the fill with its conversion message; TVD cells written before stay.
rvx::Status fillTvd(StopGradients& gradients, char decimalSeparator);

}  // namespace veltrix
