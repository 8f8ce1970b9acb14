#pragma once

#include <optional>
#include <string>

#include "common/user_port.h"
#include "veltrix/data/data_set.h"

namespace veltrix {

// The four boxes of the "Spinner Gain" form as they stand.
struct SpinnerGainEntries {
    std::string lowerLimit;
    std::string lowerGain = "1";
    std::string upperLimit;
    std::string upperGain = "1";
};

// The form as it opens: the smallest and the largest rate in the shortest general form, gains 1.
SpinnerGainEntries spinnerGainEntries(const DataSet& spinner, char decimalSeparator);

// OK in the form: the four values applied to the rates. A box that is not a number is reported
// and nothing changes. Answers whether the gain was applied.
bool applySpinnerGainEntries(const DataSet& spinner, const SpinnerGainEntries& entries,
                             char decimalSeparator, rvx::UserPort& port);

// The rate axis of the spinner chart shows the limits as they stand in the form once it closes,
// OK or Cancel; nothing when either is not a number or they enclose no range.
struct RateAxisRange {
    double lower = 0;
    double upper = 0;
};
std::optional<RateAxisRange> rateAxisRange(const SpinnerGainEntries& entries,
                                           char decimalSeparator);

}  // namespace veltrix
