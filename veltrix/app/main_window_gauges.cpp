// The main window's part in the gauge and RVX readers, the Start Times form and the tie points.
#include <QTabWidget>

#include "common/text_catalogue.h"
#include "veltrix/app/base_time_chart.h"
#include "veltrix/app/ccl_chart.h"
#include "veltrix/app/gauge_pages.h"
#include "veltrix/app/main_window.h"
#include "veltrix/app/merge_pages.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/spinner_chart.h"
#include "veltrix/app/spinner_grid_menu.h"
#include "veltrix/app/start_times_form.h"
#include "veltrix/app/tool_string_page.h"
#include "veltrix/readers/clock_alignment.h"
#include "veltrix/readers/gauge_file_load.h"
#include "veltrix/readers/gauge_report_rows.h"

namespace veltrix {
namespace {

// Looks up the English caption in the "Veltrix" context of the text catalogue and turns the result
// into a QString for the tab captions below.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Veltrix", english));
}

// Gives the tab that shows a data kind. Depth and Rvx have no case of their own, so they fall
// through to DepthTab; showGaugeData handles RVX loads itself and never passes Rvx here.
TVedadizizo::Tab tabOf(DataKind kind) {
    switch (kind) {
        case DataKind::Pressure:
            return TVedadizizo::PressureTab;
        case DataKind::Ccl:
            return TVedadizizo::CclTab;
        case DataKind::Spinner:
            return TVedadizizo::SpinnerTab;
        case DataKind::Depth:
        case DataKind::Rvx:
            break;
    }
    return TVedadizizo::DepthTab;
}

}  // namespace

// Wires the reader actions, the tab-switch actions and the chart signals to this window. A second
// call would connect every action again, and each trigger would then load or switch twice.
void TVedadizizo::connectGaugeCommands() {
    const MainCommands& c = commands_;
    // Each reader action is paired with the kind it loads. collarRtd and temperature both load Ccl
    // data; the CCL tab caption later depends on read.hasCclColumn, not on which action was used.
    const std::initializer_list<std::pair<QAction*, DataKind>> readers{
        {c.rvxFile, DataKind::Rvx},
        {c.pressure, DataKind::Pressure},
        {c.collarRtd, DataKind::Ccl},
        {c.temperature, DataKind::Ccl},
        {c.spinnerFile, DataKind::Spinner}};
    for (const auto& [action, kind] : readers) {
        // kind is captured by value, so each lambda keeps its own kind after the loop variable is
        // gone.
        connect(action, &QAction::triggered, this, [this, kind] { loadGaugeFileCommand(kind); });
    }
    connect(c.startTimes, &QAction::triggered, this, &TVedadizizo::startTimesCommand);
    // These three actions only switch tabs. Pressure and Spinner need more than one point before
    // their tab comes forward, so a set with a single point leaves the current tab in front. CCL
    // goes by job_.holdsDataOf instead.
    connect(c.pressureTemperature, &QAction::triggered, this, [this] {
        if (job_.data.Pressure.size() > 1) pages_->setCurrentIndex(PressureTab);
    });
    connect(c.cclAndBht, &QAction::triggered, this, [this] {
        if (job_.holdsDataOf(DataKind::Ccl)) pages_->setCurrentIndex(CclTab);
    });
    connect(c.spinner, &QAction::triggered, this, [this] {
        if (job_.data.Spinner.size() > 1) pages_->setCurrentIndex(SpinnerTab);
    });

    // Spinner point releases select the matching grid row, and changed spinner rates redraw every
    // chart. Tie-point clicks on the CCL chart and on chart2_ go to the two mark methods at the
    // end of this file.
    GaugePages& gauges = *gaugePages_;
    connectChart(gauges.pressureChart());
    connectChart(gauges.cclChart());
    connectChart(gauges.spinnerChart());
    connect(&gauges.spinnerChart(), &SpinnerChart::pointReleased, this,
            [this](std::size_t index) { gaugePages_->selectSpinnerRow(index); });
    connect(spinnerMenu_, &SpinnerGridMenu::ratesChanged, this, &TVedadizizo::refreshCharts);
    connect(&gauges.cclChart(), &CclChart::tiePointClicked, this, &TVedadizizo::markCclTiePoint);
    connect(chart2_, &BaseTimeChart::tiePointClicked, this, &TVedadizizo::markDepthTiePoint);
}

// Opens a gauge file of the given kind. If fileWasOpened rejects the outcome, the method returns
// before anything changes. Otherwise it applies the well info changes, adds the start log row,
// refreshes the charts and shows the new tabs, in that order.
void TVedadizizo::loadGaugeFileCommand(DataKind kind) {
    const GaugeLoad load = openGaugeFile(job_, port_, kind);
    if (!fileWasOpened(load.outcome)) return;
    applyWellInfoChanges(gaugeWellInfoChanges(load, job_));
    if (const std::optional<JobLogCells> row = gaugeStartLogRow(load, job_)) {
        // Row 0 is filled cell by cell. Empty cells are skipped, so any text row 0 already holds
        // in those columns is kept.
        for (int column = 0; column < JobLog::columnCount; ++column) {
            const std::string& cell = row->at(static_cast<std::size_t>(column));
            if (!cell.empty()) jobLog_.setCell(0, column, cell);
        }
        jobLog_.addRow();
        reportInfo_->reloadJobLog();
    }
    // A StartDate outcome sets offerUtility_. The charts are still refreshed, but showGaugeData
    // below is skipped.
    if (load.outcome == LoadOutcome::StartDate) offerUtility_ = true;
    refreshCharts();
    // A file stopped by a line shows the points read before it.
    if (load.outcome != LoadOutcome::StartDate) showGaugeData(load);
    updateCommands();
}

// The tabs of the data just read, each with its caption; the last one shown stays in front.
void TVedadizizo::showGaugeData(const GaugeLoad& load) {
    // showGaugeTab both reveals and selects a tab, so the order of the calls decides which tab
    // ends in front. Example: an RVX load with spinner, BHT and pressure data shows Spinner, then
    // CCL, then Pressure, and Pressure stays current.
    const GaugeFileRead& read = load.read;
    reportInfo_->toolStringPage().reload();
    pages_->show();
    const JobDataSets& sets = job_.data;
    if (read.kind == DataKind::Rvx && !sets.Spinner.empty()) showGaugeTab(SpinnerTab);
    // BHT data alone is enough to show the CCL tab for an RVX load.
    const bool cclData = !sets.CCL.empty() || !sets.BHT.empty();
    if (read.kind == DataKind::Ccl || (read.kind == DataKind::Rvx && cclData)) {
        // RVX loads always get the "CCL/RTD Data" caption. A Ccl file gets it only when it has a
        // CCL column; otherwise the caption is "Temperature".
        const bool cclColumn = read.kind == DataKind::Rvx || read.hasCclColumn;
        pages_->setTabText(CclTab, cclColumn ? text("CCL/RTD Data") : text("Temperature"));
        showGaugeTab(CclTab);
    }
    // An RVX file leaves its pressure in front, as the pressure reader does.
    if (read.kind == DataKind::Rvx) {
        if (!sets.Pressure.empty() || !sets.Temperature.empty()) showGaugeTab(PressureTab);
    } else if (read.kind != DataKind::Ccl) {
        showGaugeTab(tabOf(read.kind));
    }
    pages_->setTabVisible(ReportInfoTab, true);
}

void TVedadizizo::showGaugeTab(Tab tab) {
    pages_->setTabVisible(tab, true);
    pages_->setCurrentIndex(tab);
}

// Runs the Start Times form modally, so applied() is read only after the form has closed. Each
// rewrite updates that file's start row in the well info. The last shifted kind picks the tab: for
// {Pressure, Depth}, DepthTab becomes current; for {Depth, Spinner}, the Spinner tab is shown and
// selected.
void TVedadizizo::startTimesCommand() {
    StartTimesForm form(job_, port_, this);
    form.exec();
    const StartTimesApplied& applied = form.applied();
    for (const StartRewrite& rewrite : applied.rewrites) {
        wellInfo_.setStartAfterFileRow(rewrite.fileName, rewrite.startBox);
    }
    // The well info page is reloaded only after a rewrite. The charts are always refreshed,
    // because shifted clocks move the points.
    if (!applied.rewrites.empty()) reportInfo_->reloadWellInfo();
    refreshCharts();
    if (!applied.shifted.empty()) {
        const DataKind last = applied.shifted.back();
        // Depth uses setCurrentIndex alone rather than showGaugeTab, so the depth tab's visibility
        // is left as it was.
        if (last == DataKind::Depth) {
            pages_->setCurrentIndex(DepthTab);
        } else {
            showGaugeTab(tabOf(last));
        }
    }
    // The merge chart shares the data sets' times: it shows the moved clocks without a merge.
    if (job_.flags.merged) mergePages_->showBaseTime();
}

void TVedadizizo::markDepthTiePoint(std::size_t index) {
    // The call is qualified with veltrix:: so it reaches the free function and not this member.
    // The tie mark is drawn only when that function returns true.
    if (veltrix::markDepthTiePoint(job_, index, port_)) chart2_->showTieMark();
}

void TVedadizizo::markCclTiePoint(std::size_t index, bool onBht) {
    // onBht tells which trace was clicked and is passed through unchanged. The mark is drawn only
    // on a true result.
    if (veltrix::markCclTiePoint(job_, index, onBht, port_)) gaugePages_->cclChart().showTieMark();
}

}  // namespace veltrix
