#pragma once

#include <QTabWidget>

#include "common/user_port.h"
#include "veltrix/app/grid_model.h"
#include "veltrix/data/job.h"
#include "veltrix/gradients/stop_gradients.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace veltrix {

class GradientChart;

// The "Gradient" tab: page "Table" with the gradient table `StringGrid1`, "Calculate Gradients",
// "Clear Gradients" and the deviated-well controls, and page "Gradient Plot" with `GradiChart`.
class GradientPage final : public QTabWidget {
    Q_OBJECT
public:
    enum Page { TablePage, PlotPage };

    GradientPage(StopGradients& gradients, const Job& job, rvx::UserPort& port, QWidget* parent);

    // Shows the tables, controls and plot again after the gradients were changed directly.
    void reload();

    void calculate();
    void clear();
    void setDeviated(bool deviated);
    void setTvdPoints(int points);

    QTableView& table() { return *table_; }
    QTableView& tvdTable() { return *tvdTable_; }
    QCheckBox& deviatedBox() { return *deviated_; }
    QSpinBox& tvdPoints() { return *tvdPoints_; }
    GradientChart& chart() { return *chart_; }

Q_SIGNALS:
    // The stops' markers on the pressure chart may have changed.
    void stopsChanged();
    // Showing the "Table" page: the hint for status panel 3.
    void tableHint(const QString& text);

private:
    QWidget* createTablePage();
    void showTvdControls();

    StopGradients& gradients_;
    const Job& job_;
    rvx::UserPort& port_;
    GridModel<GradientTable>* tableModel_;
    GridModel<TvdTable>* tvdModel_;
    QTableView* table_ = nullptr;
    QTableView* tvdTable_ = nullptr;
    QCheckBox* deviated_ = nullptr;
    QLabel* tvdLabel_ = nullptr;
    QSpinBox* tvdPoints_ = nullptr;
    GradientChart* chart_ = nullptr;
};

}  // namespace veltrix
