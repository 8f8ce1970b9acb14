#pragma once

#include <QDialog>

#include "veltrix/merge/spinner_gain_entries.h"

class QLineEdit;

namespace veltrix {

// Form "Spinner Gain" of "Apply a Gain": a lower limit with the gain for rates below it and an
// upper limit with the gain for rates above it.
class SpinnerGainForm final : public QDialog {
    Q_OBJECT
public:
    SpinnerGainForm(const SpinnerGainEntries& entries, QWidget* parent);

    // The four boxes as they stand (also after Cancel: the chart's axis takes the limits).
    SpinnerGainEntries entries() const;

private:
    QLineEdit* lowerLimit_;
    QLineEdit* lowerGain_;
    QLineEdit* upperLimit_;
    QLineEdit* upperGain_;
};

}  // namespace veltrix
