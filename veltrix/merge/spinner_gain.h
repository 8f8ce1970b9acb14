#pragma once

#include "veltrix/data/data_set.h"

namespace veltrix {

// "Apply a Gain" on the spinner data: rates below the lower limit are multiplied by the lower
// gain, rates above the upper limit by the upper gain.
struct SpinnerGain {
    double lowerLimit = 0;
    double lowerGain = 1;
    double upperLimit = 0;
    double upperGain = 1;
};

// What the form proposes: the smallest and the largest rate, both gains 1.
SpinnerGain proposedSpinnerGain(const DataSet& spinner);

// Changes the rates in place (every view of the data set sees them). The upper test looks at the
// rate after the lower gain, so a rate lifted above the upper limit is scaled again.
void applySpinnerGain(const DataSet& spinner, const SpinnerGain& gain);

}  // namespace veltrix
