#pragma once

#include "common/user_port.h"
#include "veltrix/gradients/stop_gradients.h"

namespace veltrix {

// "Calculate Gradients": fills the TVD column, then for each stop from the second on the pressure
// and temperature gradients from the stop before it per unit of TVD (4 decimals), appending the
// stop's pressure and temperature against its TVD to the plot. A stop after one without positive
// pressure gets nothing; a stop without positive pressure ends the calculation. A cell that is not
// a number or two stops at one TVD end it with a warning; rows computed before stay. Answers false
// when it did not run: the first stop has no depth.
bool calculateGradients(StopGradients& gradients, char decimalSeparator, rvx::UserPort& port);

// "Clear Gradients": empties the TVD and both gradient columns and the plot; stops, pressures and
// temperatures stay.
void clearGradients(StopGradients& gradients);

}  // namespace veltrix
