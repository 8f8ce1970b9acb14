#pragma once

#include <QObject>

#include "common/user_port.h"
#include "veltrix/data/job.h"

class QAction;
class QCustomPlot;
class QTableView;

namespace veltrix {

// The pop-up menu of the spinner data grid: "Apply a Gain" (the "Spinner Gain" form) and "Save
// Modifications to File" (the rates as they now stand written back to the spinner file).
class SpinnerGridMenu final : public QObject {
    Q_OBJECT
public:
    // `chart` is `Spinner_chart`, whose rate axis takes the form's limits once the form closes.
    SpinnerGridMenu(const Job& job, rvx::UserPort& port, QTableView& grid, QCustomPlot& chart);

    QAction& applyGain() const { return *applyGain_; }
    QAction& saveModifications() const { return *saveModifications_; }

    void applyGainCommand();
    void saveModificationsCommand();

Q_SIGNALS:
    // The gain changed the rates: every chart and grid showing them is to be redrawn.
    void ratesChanged();

private:
    const Job& job_;
    rvx::UserPort& port_;
    QTableView& grid_;
    QCustomPlot& chart_;
    QAction* applyGain_;
    QAction* saveModifications_;
};

}  // namespace veltrix
