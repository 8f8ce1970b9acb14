/*
 * Hosts the whole-merge chart and the selected-run chart as two tabs, and turns the merge commands
 * into changes on the job followed by redraws and signals. Clicks on the whole-merge chart reach
 * `pickPoint`, which sends gauge series to event marking and every other series to run picking.
 * The selected-run tab stays hidden until a run is shown, and it is hidden again whenever the run
 * is deleted or the plot is cleared. Commands that change the selection or the run emit
 * `mergeStateChanged` last, after the redraws.
 */
#include "veltrix/app/merge_pages.h"

#include "common/text_catalogue.h"
#include "veltrix/merge/event_marking.h"
#include "veltrix/merge/event_sync.h"
#include "veltrix/merge/las_file.h"
#include "veltrix/merge/merge_all.h"
#include "veltrix/merge/merge_plot_commands.h"
#include "veltrix/merge/run_picking.h"
#include "veltrix/project/well_info.h"

namespace veltrix {
namespace {

// The gauge a picked point belongs to; depth, speed and tension points pick the run instead.
std::optional<GaugeSeries> gaugeSeriesOf(MergeChart::Series series) {
    // Depth, speed, tension and any other series fall to `nullopt`, which sends the pick to run
    // picking.
    switch (series) {
        case MergeChart::Pressure_m:
            return GaugeSeries::Pressure_m;
        case MergeChart::Temp_m:
            return GaugeSeries::Temp_m;
        case MergeChart::CCL_m:
            return GaugeSeries::CCL_m;
        case MergeChart::RTD_m:
            return GaugeSeries::RTD_m;
        case MergeChart::Spinner_m:
            return GaugeSeries::Spinner_m;
        default:
            return std::nullopt;
    }
}

// Translates through the "Veltrix" catalogue; the padded whole-merge title keeps its spaces.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Veltrix", english));
}

// One value per well-info row, in row order, taken from the value column only.
std::vector<std::string> wellValuesOf(const WellInfo& wellInfo) {
    std::vector<std::string> values;
    for (int row = 0; row < wellInfo.rowCount(); ++row) {
        values.push_back(wellInfo.cell(row, WellInfo::ValueColumn));
    }
    return values;
}

}  // namespace

// Both charts take this widget as their Qt parent, so they are deleted with it.
MergePages::MergePages(Job& job, rvx::UserPort& port, QWidget* parent)
    : QTabWidget(parent),
      job_(job),
      port_(port),
      chart4_(new MergeChart(job, this)),
      chart5_(new SelectedRunChart(job, this)) {
    setObjectName(QStringLiteral("PageControl3"));
    addTab(chart4_, text("   Whole Merge Data   "));
    addTab(chart5_, text("Selected Run"));
    // The run tab stays hidden until `showBaseDepth` has a merged run to show.
    setTabVisible(SelectedRunPage, false);
    connect(chart4_, &MergeChart::pointPicked, this, &MergePages::pickPoint);
}

void MergePages::refresh() {
    chart4_->showJob();
    chart5_->showJob();
}

void MergePages::mergeAll() {
    // When the merge fails or is declined, nothing is redrawn and no signal is sent.
    if (!veltrix::mergeAll(job_, port_)) return;
    {
        // The busy state is held only while the two charts redraw, and is released before the tab
        // switches.
        const BusyState busy(port_);
        chart4_->showMerged();
        chart5_->showJob();
    }
    showBaseTime();
    Q_EMIT mergeStateChanged();
}

void MergePages::showReplayed() {
    chart4_->showMerged();
    chart5_->showJob();
    showBaseTime();
    // The run is rebuilt only when the replayed project holds one.
    if (!job_.mergeRun.empty()) showRun();
    Q_EMIT mergeStateChanged();
}

void MergePages::showBaseTime() {
    if (!job_.flags.merged) return;
    setCurrentIndex(WholeMergePage);
    Q_EMIT tabWanted(true);
}

void MergePages::showBaseDepth() {
    // With no merge or no run, the user hears a beep and the tabs stay as they are.
    if (!job_.flags.merged || job_.mergeRun.empty()) {
        port_.playSound(0);
        return;
    }
    setTabVisible(SelectedRunPage, true);
    setCurrentIndex(SelectedRunPage);
    Q_EMIT tabWanted(true);
}

void MergePages::pickPoint(MergeChart::Series series, std::size_t index,
                           Qt::KeyboardModifiers modifiers) {
    // A gauge pick always returns here, so gauge points never reach run picking; the chart is
    // redrawn only when `markEvent` reports a change.
    if (const std::optional<GaugeSeries> gauge = gaugeSeriesOf(series)) {
        if (markEvent(job_, *gauge, index, port_)) chart4_->replot();
        return;
    }
    // Holding Ctrl while clicking is passed on to run picking as a flag.
    const RunPick picked =
        pickRunPoint(job_, index, modifiers.testFlag(Qt::ControlModifier), port_);
    if (picked == RunPick::Unchanged) return;
    chart4_->replot();
    // When the pick completes a merged run, the run is built and shown first, and `runMerged` is
    // emitted after that.
    if (picked == RunPick::Merged) {
        showRun();
        Q_EMIT runMerged();
    }
    Q_EMIT mergeStateChanged();
}

void MergePages::syncEvents() {
    // A declined or failed sync emits nothing.
    if (!veltrix::syncEvents(job_, port_)) return;
    // The data sets' times moved in place; every chart showing them draws them again.
    Q_EMIT clocksChanged();
}

void MergePages::showRun() {
    // The run's curves come from whatever the whole-merge chart is currently showing.
    chart5_->showRun(runCurvesFor(chart4_->shown()));
    showBaseDepth();
}

void MergePages::clearSelectedPoints() {
    veltrix::clearSelectedPoints(job_);
    chart4_->replot();
    Q_EMIT mergeStateChanged();
}

void MergePages::deleteSelectedRun() {
    veltrix::deleteSelectedRun(job_);
    chart5_->clearRun();
    // The run is cleared from the chart before its tab is hidden, so no stale curves remain behind
    // the tab.
    setTabVisible(SelectedRunPage, false);
    chart4_->replot();
    showBaseTime();
    Q_EMIT mergeStateChanged();
}

void MergePages::clearMergePlot() {
    veltrix::clearMergePlot(job_);
    chart4_->showJob();
    chart5_->clearRun();
    setTabVisible(SelectedRunPage, false);
    // Unlike `deleteSelectedRun`, clearing the plot also asks for the whole tab to be hidden.
    Q_EMIT tabWanted(false);
    Q_EMIT mergeStateChanged();
}

void MergePages::setIncludePseudoDensity(bool include) {
    // The flag is stored in the job before the densities are redrawn, so later reads of the job
    // agree with the chart.
    job_.includePseudoDensity = include;
    chart5_->showDensities(include);
}

void MergePages::saveLasFile(const WellInfo& wellInfo) {
    // The LAS file is built from the curves on the selected-run chart together with the well's
    // values.
    veltrix::saveLasFile(job_, LasSource{chart5_->shownCurves(), wellValuesOf(wellInfo)}, port_);
}

}  // namespace veltrix
