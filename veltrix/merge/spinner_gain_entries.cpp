/*
 * Connects the "Spinner Gain" form's text boxes to the spinner gain. The limit boxes are filled
 * from the proposed gain. On OK, all four boxes are parsed before the gain is applied, and the
 * limit boxes also give the rate axis range.
 */
#include "veltrix/merge/spinner_gain_entries.h"

#include "common/number_format.h"
#include "common/number_parse.h"
#include "veltrix/data/value_prompt.h"
#include "veltrix/merge/spinner_gain.h"

namespace veltrix {

SpinnerGainEntries spinnerGainEntries(const DataSet& spinner, char decimalSeparator) {
    const SpinnerGain proposal = proposedSpinnerGain(spinner);
    SpinnerGainEntries entries;
    entries.lowerLimit = rvx::formatGeneral(proposal.lowerLimit, decimalSeparator);
    entries.upperLimit = rvx::formatGeneral(proposal.upperLimit, decimalSeparator);
    return entries;
}

bool applySpinnerGainEntries(const DataSet& spinner, const SpinnerGainEntries& entries,
                             char decimalSeparator, rvx::UserPort& port) {
    SpinnerGain gain;
    // Each box is parsed into its matching gain field; the first box that is not a number returns
    // before applySpinnerGain, so the rates stay unchanged.
    for (auto [text, value] : {std::pair{&entries.lowerLimit, &gain.lowerLimit},
                               std::pair{&entries.lowerGain, &gain.lowerGain},
                               std::pair{&entries.upperLimit, &gain.upperLimit},
                               std::pair{&entries.upperGain, &gain.upperGain}}) {
        const std::optional<double> number = enteredNumber(*text, decimalSeparator, port);
        if (!number) return false;
        *value = *number;
    }
    applySpinnerGain(spinner, gain);
    return true;
}

std::optional<RateAxisRange> rateAxisRange(const SpinnerGainEntries& entries,
                                           char decimalSeparator) {
    // Parsed without reporting: here a bad box just gives no range.
    const std::optional<double> lower = rvx::parseDouble(entries.lowerLimit, decimalSeparator);
    const std::optional<double> upper = rvx::parseDouble(entries.upperLimit, decimalSeparator);
    // The negated comparison also refuses equal limits and NaN: lower 2 and upper 2 give no range.
    if (!lower || !upper || !(*lower < *upper)) return std::nullopt;
    return RateAxisRange{*lower, *upper};
}

}  // namespace veltrix
