#pragma once

#include <QWidget>
#include <cstddef>

#include "veltrix/data/job.h"

class QTableView;

namespace veltrix {

class CclChart;
class DataSetModel;
class PressureChart;
class SpinnerChart;

// The pages of the gauge data: "Pressure Data" (`Chart3` with the pressure grid beside it),
// "CCL Data" (`CCL_Chart`) and "Spinner Data" (`Spinner_chart` with the spinner grid). The widgets
// belong to their pages, the pages to the tab control they are added to.
class GaugePages {
public:
    GaugePages(const Job& job, QWidget* parent);

    QWidget& pressurePage() const { return *pressurePage_; }
    QWidget& spinnerPage() const { return *spinnerPage_; }
    PressureChart& pressureChart() const { return *chart3_; }
    CclChart& cclChart() const { return *cclChart_; }
    SpinnerChart& spinnerChart() const { return *spinnerChart_; }
    QTableView& pressureGrid() const { return *pressureGrid_; }
    QTableView& spinnerGrid() const { return *spinnerGrid_; }

    // Draws what the job's gauge data sets now hold.
    void refresh();
    // Puts the panel under the pressure grid.
    void addUnderPressureGrid(QWidget* panel);
    // Selects the spinner grid's row of the point.
    void selectSpinnerRow(std::size_t index);

private:
    QWidget* pressurePage_;
    QWidget* spinnerPage_;
    PressureChart* chart3_;
    CclChart* cclChart_;
    SpinnerChart* spinnerChart_;
    DataSetModel* pressureModel_;
    DataSetModel* spinnerModel_;
    QTableView* pressureGrid_;
    QTableView* spinnerGrid_;
};

}  // namespace veltrix
