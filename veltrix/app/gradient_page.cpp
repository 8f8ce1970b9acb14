/*
 * Builds the two-page Gradient tab and keeps it in step with the shared StopGradients, whose
 * gradient and TVD tables the grid models read in place. calculate, clear, setDeviated and
 * setTvdPoints change the gradients, reload the model concerned and, where the plot may differ,
 * redraw the chart. reload shows everything again without letting the controls' change signals
 * write back into the gradients. The plot page is visible only while there are pressure points or
 * after a calculation has run.
 */
#include "veltrix/app/gradient_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "common/text_catalogue.h"
#include "veltrix/app/gradient_chart.h"
#include "veltrix/gradients/gradient_calculation.h"

namespace veltrix {
namespace {

QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Gradients", english));
}

}  // namespace

GradientPage::GradientPage(StopGradients& gradients, const Job& job, rvx::UserPort& port,
                           QWidget* parent)
    : QTabWidget(parent),
      gradients_(gradients),
      job_(job),
      port_(port),
      tableModel_(new GridModel<GradientTable>(
          gradients.table, [](int column) { return text(GradientTable::headers().at(column)); },
          this)),
      tvdModel_(new GridModel<TvdTable>(
          gradients.tvd, [](int column) { return text(TvdTable::headers().at(column)); }, this)) {
    setObjectName(QStringLiteral("GradientPages"));
    // The table page goes in first and the chart second, so the tab indices match TablePage and
    // PlotPage.
    addTab(createTablePage(), text("Table"));
    chart_ = new GradientChart(job, gradients, this);
    addTab(chart_, text("Gradient Plot"));
    connect(this, &QTabWidget::currentChanged, this, [this](int page) {
        // Each switch to the table page sends its hint: an empty text once the job is merged,
        // otherwise the advice to load a depth file.
        if (page != TablePage) return;
        Q_EMIT tableHint(job_.flags.merged
                             ? QString()
                             : text("In order to see Depth values automatically,you must load a "
                                    "depth file and create a merge graph"));
    });
    // reload runs last because it uses every control and the chart built above.
    reload();
}

QWidget* GradientPage::createTablePage() {
    auto* page = new QWidget(this);
    table_ = new QTableView(page);
    table_->setObjectName(QStringLiteral("StringGrid1"));
    table_->setModel(tableModel_);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setDefaultSectionSize(72);
    useCompactRows(*table_);
    table_->setColumnWidth(GradientTable::StopColumn, 30);

    auto* calculate = new QPushButton(text("Calculate Gradients"), page);
    calculate->setObjectName(QStringLiteral("CalButtom"));
    connect(calculate, &QPushButton::clicked, this, &GradientPage::calculate);
    auto* clear = new QPushButton(text("Clear Gradients"), page);
    clear->setObjectName(QStringLiteral("ClearButtom"));
    connect(clear, &QPushButton::clicked, this, &GradientPage::clear);

    deviated_ = new QCheckBox(text("Deviated Well"), page);
    deviated_->setObjectName(QStringLiteral("Deviated"));
    connect(deviated_, &QCheckBox::toggled, this, &GradientPage::setDeviated);
    tvdLabel_ = new QLabel(text("Number of TVD points"), page);
    tvdLabel_->setObjectName(QStringLiteral("TVDNoLabel"));
    tvdPoints_ = new QSpinBox(page);
    tvdPoints_->setObjectName(QStringLiteral("TVDNum"));
    // The spin box range keeps setTvdPoints within the counts TvdTable allows.
    tvdPoints_->setRange(TvdTable::minPoints, TvdTable::maxPoints);
    connect(tvdPoints_, &QSpinBox::valueChanged, this, &GradientPage::setTvdPoints);
    tvdTable_ = new QTableView(page);
    tvdTable_->setObjectName(QStringLiteral("StringGridTVD"));
    tvdTable_->setToolTip(text("True Vertical Depth Table"));
    tvdTable_->setModel(tvdModel_);
    tvdTable_->verticalHeader()->hide();
    tvdTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    useCompactRows(*tvdTable_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(clear);
    buttons->addStretch();
    auto* points = new QHBoxLayout;
    points->addWidget(tvdLabel_);
    points->addWidget(tvdPoints_);
    points->addStretch();
    tvdTable_->setMinimumWidth(230);
    auto* well = new QVBoxLayout;
    well->addWidget(deviated_);
    well->addLayout(points);
    // The TVD table takes the spare height of the right-hand column.
    well->addWidget(tvdTable_, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(table_, 1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(page);
    // The left column, holding the gradient table, takes the spare width.
    layout->addLayout(left, 1);
    layout->addLayout(well);
    return page;
}

void GradientPage::reload() {
    tableModel_->reload();
    tvdModel_->reload();
    table_->setColumnWidth(GradientTable::StopColumn, 30);
    {
        // Blocking keeps setChecked and setValue from calling setDeviated and setTvdPoints, which
        // would write the same values back and reload the TVD model again.
        const QSignalBlocker blockBox(deviated_);
        const QSignalBlocker blockPoints(tvdPoints_);
        deviated_->setChecked(gradients_.deviated);
        tvdPoints_->setValue(gradients_.tvd.pointCount());
    }
    // With the toggle signal blocked, showTvdControls did not run, so the visibility is set here.
    showTvdControls();
    // The plot page shows only when there are pressure points to draw.
    setTabVisible(PlotPage, !gradients_.plot.pressure.empty());
    chart_->showJob();
}

void GradientPage::calculate() {
    // The table is reloaded before the check, so it shows what calculateGradients left even when
    // the calculation did not run.
    const bool ran = calculateGradients(gradients_, job_.locale.decimalSeparator, port_);
    tableModel_->reload();
    if (!ran) return;
    // Only a calculation that ran shows the plot page and redraws the chart.
    setTabVisible(PlotPage, true);
    chart_->showJob();
}

void GradientPage::clear() {
    // The plot page stays visible; the chart redraws from what clearGradients left, and
    // stopsChanged lets the pressure chart redraw its stop markers.
    clearGradients(gradients_);
    tableModel_->reload();
    chart_->showJob();
    Q_EMIT stopsChanged();
}

void GradientPage::setDeviated(bool deviated) {
    // Only the flag and the controls' visibility change; the TVD table keeps its rows.
    gradients_.deviated = deviated;
    showTvdControls();
}

void GradientPage::setTvdPoints(int points) {
    // The TVD table is resized to the count, and its model is reset so the view shows the new
    // rows.
    gradients_.tvd.setPointCount(points);
    tvdModel_->reload();
}

void GradientPage::showTvdControls() {
    // The label, spin box and TVD table show only for a deviated well.
    for (QWidget* control : {static_cast<QWidget*>(tvdLabel_), static_cast<QWidget*>(tvdPoints_),
                             static_cast<QWidget*>(tvdTable_)}) {
        control->setVisible(gradients_.deviated);
    }
}

}  // namespace veltrix
