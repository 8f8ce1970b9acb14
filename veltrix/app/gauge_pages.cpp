/*
 * Builds the gauge pages and keeps pointers to their widgets for the main window. The pressure and
 * spinner pages each hold a chart and, to its right, a fixed-width grid backed by a DataSetModel
 * over the job's data set. The CCL chart stands alone. refresh has every chart draw changed data
 * and every model reset when its set changed.
 */
#include "veltrix/app/gauge_pages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "common/text_catalogue.h"
#include "veltrix/app/ccl_chart.h"
#include "veltrix/app/data_set_model.h"
#include "veltrix/app/grid_model.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/spinner_chart.h"

namespace veltrix {
namespace {

QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Charts", english));
}

QTableView* gridOf(DataSetModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The row header of at least 50 plus two 120-wide columns sit inside the fixed 330, leaving
    // room for a scroll bar.
    grid->verticalHeader()->setMinimumWidth(50);
    grid->setColumnWidth(DataSetModel::TimeColumn, 120);
    grid->setColumnWidth(DataSetModel::ValueColumn, 120);
    grid->setFixedWidth(330);
    useCompactRows(*grid);
    return grid;
}

// A chart with its grid to the right.
QWidget* pageOf(QWidget* chart, QWidget* grid, QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart, 1);
    layout->addWidget(grid);
    return page;
}

}  // namespace

// Members are built in declaration order, so the pages exist before the charts, models and grids
// placed on them; the CCL chart has no page and is parented straight to parent.
GaugePages::GaugePages(const Job& job, QWidget* parent)
    : pressurePage_(new QWidget(parent)),
      spinnerPage_(new QWidget(parent)),
      chart3_(new PressureChart(job, pressurePage_)),
      cclChart_(new CclChart(job, parent)),
      spinnerChart_(new SpinnerChart(job, spinnerPage_)),
      pressureModel_(
          new DataSetModel(job.data.Pressure, job.locale, text("Pressure"), pressurePage_)),
      spinnerModel_(new DataSetModel(job.data.Spinner, job.locale, text("Spinner"), spinnerPage_)),
      pressureGrid_(gridOf(pressureModel_, pressurePage_)),
      spinnerGrid_(gridOf(spinnerModel_, spinnerPage_)) {
    pressureGrid_->setObjectName(QStringLiteral("PressureGrid"));
    spinnerGrid_->setObjectName(QStringLiteral("SpinnerGrid"));
    // pageOf gives each page its layout only after both grids exist.
    pageOf(chart3_, pressureGrid_, pressurePage_);
    pageOf(spinnerChart_, spinnerGrid_, spinnerPage_);
}

void GaugePages::refresh() {
    chart3_->showJob();
    cclChart_->showJob();
    spinnerChart_->showJob();
    pressureModel_->refresh();
    spinnerModel_->refresh();
}

void GaugePages::addUnderPressureGrid(QWidget* panel) {
    auto* column = new QWidget(pressurePage_);
    // The page layout swaps the grid for the new column and returns the grid's old layout item,
    // which is deleted. This needs the layout from the constructor. The grid then takes two thirds
    // of the column's height and the panel one third.
    delete pressurePage_->layout()->replaceWidget(pressureGrid_, column);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pressureGrid_, 2);
    layout->addWidget(panel, 1);
}

void GaugePages::selectSpinnerRow(std::size_t index) {
    // Qt rows are int, so the point index is narrowed.
    spinnerGrid_->selectRow(static_cast<int>(index));
}

}  // namespace veltrix
