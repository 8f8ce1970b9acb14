/*
 * Implements the main window. The constructor builds the tab pages, status bar, commands and
 * report windows, connects them, loads the saved settings and resets to the empty start state. The
 * window owns one Job with its well information, job log and gradients, and passes them by
 * reference to the pages and charts. Commands that load, clear or change units act on that shared
 * job, then call refreshCharts and updateCommands to bring the views and enabled commands in line.
 * currentChart_ is reset on every tab change and picks the chart that the crosshair and "Edit
 * Actual Graph" act on. Settings are written back only when closing goes ahead.
 */
#include "veltrix/app/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>

#include "common/date_format.h"
#include "common/text_catalogue.h"
#include "veltrix/app/about_box.h"
#include "veltrix/app/base_depth_chart.h"
#include "veltrix/app/base_time_chart.h"
#include "veltrix/app/ccl_chart.h"
#include "veltrix/app/chart_picture_files.h"
#include "veltrix/app/company_logo_box.h"
#include "veltrix/app/crosshair.h"
#include "veltrix/app/gauge_pages.h"
#include "veltrix/app/gradient_chart.h"
#include "veltrix/app/gradient_page.h"
#include "veltrix/app/locale_format_settings.h"
#include "veltrix/app/merge_pages.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/report_window.h"
#include "veltrix/app/series_editor.h"
#include "veltrix/app/spinner_chart.h"
#include "veltrix/app/spinner_grid_menu.h"
#include "veltrix/app/tool_string_page.h"
#include "veltrix/merge/ccl_gain.h"
#include "veltrix/merge/depth_interval.h"
#include "veltrix/project/well_info_template.h"
#include "veltrix/readers/depth_file_load.h"
#include "veltrix/readers/depth_well_info.h"

namespace veltrix {
namespace {

// Window texts are looked up under the "Veltrix" context.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Veltrix", english));
}

// The indices of the two tabs inside depthPages_, in the order createPages adds them.
enum DepthPage { BaseDepthPage, BaseTimePage };

}  // namespace

TVedadizizo::TVedadizizo(rvx::UserPort& port, MainWindowSetup setup)
    : port_(port),
      setup_(std::move(setup)),
      pictureFolder_(std::make_unique<ChartPictureFolder>()) {
    setObjectName(QStringLiteral("Vedadizizo"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(795, 599);
    // Set before applySettings, which reads the settings file with this locale's decimal
    // separator.
    job_.locale = formatSettingsOf(QLocale());

    // The order matters. connectCommands needs the pages, the status panels and the about box.
    // applySettings needs the commands and report pages. reset needs the report window made by
    // createReportWindows.
    commands_ = createMainCommands(*this);
    createPages();
    createStatusBar();
    aboutBox_ = new AboutBox(versionText(), this);
    connectCommands();
    createReportWindows();
    reportInfo_->showPlotsConfiguration();
    applySettings();
    // reset hides every page until a file is loaded.
    reset();
    setWindowTitle(QStringLiteral("Veltrix ") + versionText());
}

TVedadizizo::~TVedadizizo() = default;

void TVedadizizo::createPages() {
    auto* central = new QWidget(this);
    pages_ = new QTabWidget(central);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    depthPages_ = new QTabWidget(pages_);
    depthPages_->setObjectName(QStringLiteral("PageControl2"));
    // Both depth charts read the same job_ by reference, so refreshCharts redraws them from
    // whatever the job now holds.
    chart1_ = new BaseDepthChart(job_, depthPages_);
    chart2_ = new BaseTimeChart(job_, depthPages_);
    depthPages_->addTab(chart1_, text("Base Depth"));
    depthPages_->addTab(chart2_, text("Base Time"));
    // The report pages call back into the window for what the report can contain, so the answer
    // follows the job as it changes.
    reportInfo_ = new ReportInfoPages(
        wellInfo_, jobLog_, job_, port_, [this] { return reportAvailability(); }, pages_);
    gradientPage_ = new GradientPage(gradients_, job_, port_, pages_);
    mergePages_ = new MergePages(job_, port_, pages_);
    gaugePages_ = std::make_unique<GaugePages>(job_, pages_);
    spinnerMenu_ =
        new SpinnerGridMenu(job_, port_, gaugePages_->spinnerGrid(), gaugePages_->spinnerChart());

    // The tab order must match the Tab enum (DepthTab 0 through MergeTab 6). pageChanged,
    // showMergeTab and the tab-visibility calls address tabs by these indices.
    pages_->addTab(depthPages_, text("Depth Data"));
    pages_->addTab(&gaugePages_->pressurePage(), text("Pressure Data"));
    pages_->addTab(&gaugePages_->cclChart(), text("CCL Data"));
    pages_->addTab(&gaugePages_->spinnerPage(), text("Spinner Data"));
    pages_->addTab(gradientPage_, text("Gradient"));
    pages_->addTab(reportInfo_, text("Report Info"));
    pages_->addTab(mergePages_, text("Merge data"));

    crosshairBox_ = new QCheckBox(text("&Crosshair Cursor"), central);
    crosshairBox_->setObjectName(QStringLiteral("CheckBoxCrosshair"));
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pages_, 1);
    layout->addWidget(crosshairBox_, 0, Qt::AlignTop);
    setCentralWidget(central);
}

void TVedadizizo::createStatusBar() {
    // Panels 0 and 1 show chart read-outs and panel 2 shows hints or the project name; the widths
    // are fixed in pixels.
    const std::array<int, 3> widths{150, 150, 306};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panels_[i]->setFixedWidth(widths[i]);
        // The extra 4 pixels leave room for the sunken frame around the text.
        panels_[i]->setMinimumHeight(panels_[i]->fontMetrics().height() + 4);
        statusBar()->addWidget(panels_[i]);
    }
}

void TVedadizizo::connectCommands() {
    const MainCommands& c = commands_;
    connect(c.depthFile, &QAction::triggered, this, &TVedadizizo::loadDepthFileCommand);
    connect(c.clear, &QAction::triggered, this, &TVedadizizo::clearCommand);
    connect(c.exit, &QAction::triggered, this, &QWidget::close);
    connect(c.editActualGraph, &QAction::triggered, this, &TVedadizizo::editActualGraph);
    connect(c.saveProject, &QAction::triggered, this, &TVedadizizo::saveProjectCommand);
    connect(c.openProject, &QAction::triggered, this, &TVedadizizo::openProjectCommand);
    // The Graphs commands only switch tabs when there are at least two depth samples; with zero or
    // one sample nothing happens.
    const auto showDepthPage = [this](int page) {
        if (job_.data.Depth.size() <= 1) return;
        pages_->setCurrentIndex(DepthTab);
        depthPages_->setCurrentIndex(page);
    };
    connect(c.baseDepth, &QAction::triggered, this, [=] { showDepthPage(BaseDepthPage); });
    connect(c.baseTime, &QAction::triggered, this, [=] { showDepthPage(BaseTimePage); });
    connect(c.dateYearMonthDay, &QAction::triggered, this,
            [this] { setDateOrder(DateOrder::YearMonthDay); });
    connect(c.dateMonthDayYear, &QAction::triggered, this,
            [this] { setDateOrder(DateOrder::MonthDayYear); });
    connect(c.dateDayMonthYear, &QAction::triggered, this,
            [this] { setDateOrder(DateOrder::DayMonthYear); });
    connect(c.feet, &QAction::triggered, this, [this] { setDepthUnits(DepthUnitSystem::Feet); });
    connect(c.meters, &QAction::triggered, this,
            [this] { setDepthUnits(DepthUnitSystem::Meters); });
    // The triggered signal of a checkable action carries its new checked state. The job and the
    // report pages follow the menu item directly.
    connect(c.useToolString, &QAction::triggered, this, [this](bool on) {
        job_.useToolString = on;
        reportInfo_->offerToolString(on, true);
    });
    connect(c.cclGain, &QAction::triggered, this, [this] { askCclGain(job_, port_); });
    connect(c.prepareReport, &QAction::triggered, this, [this] {
        pages_->setCurrentWidget(reportInfo_);
        reportInfo_->showPlotsConfiguration();
    });
    connect(c.about, &QAction::triggered, aboutBox_, &AboutBox::showFromMenu);
    // The event filter lets hovering over the tool bar show the project name, as eventFilter does.
    c.toolBar->installEventFilter(this);
    connect(pages_, &QTabWidget::currentChanged, this, &TVedadizizo::pageChanged);
    connect(depthPages_, &QTabWidget::currentChanged, this, &TVedadizizo::pageChanged);
    connect(crosshairBox_, &QCheckBox::toggled, this, &TVedadizizo::setCrosshair);
    for (DataChart* chart : {static_cast<DataChart*>(chart1_), static_cast<DataChart*>(chart2_)}) {
        connectChart(*chart);
    }
    connectMergeCommands();
    connectGaugeCommands();
    connectGradientCommands();
    createStopCapture();
}

void TVedadizizo::connectChart(DataChart& chart) {
    connect(&chart, &DataChart::readout, this, &TVedadizizo::showReadout);
    connect(&chart, &DataChart::firstReadout, panels_[0], &QLabel::setText);
    // An empty hint from a chart falls back to the project name, so panel 3 is never left blank by
    // a chart.
    connect(&chart, &DataChart::hint, this,
            [this](const QString& hint) { showHint(hint.isEmpty() ? projectName_ : hint); });
}

void TVedadizizo::connectGradientCommands() {
    connect(gradientPage_, &QTabWidget::currentChanged, this, &TVedadizizo::pageChanged);
    GradientChart* chart = &gradientPage_->chart();
    connect(chart, &DataChart::readout, this, &TVedadizizo::showReadout);
    connect(chart, &GradientChart::depthReadout, this, &TVedadizizo::showHint);
    connect(chart, &GradientChart::noPointUnderMouse, this, [this] { showHint(projectName_); });
    connect(gradientPage_, &GradientPage::tableHint, this,
            [this](const QString& hint) { showHint(hint.isEmpty() ? projectName_ : hint); });
}

void TVedadizizo::connectMergeCommands() {
    const MainCommands& c = commands_;
    MergePages* merge = mergePages_;
    connect(c.mergeAll, &QAction::triggered, merge, &MergePages::mergeAll);
    connect(c.mergePlotBaseTime, &QAction::triggered, merge, &MergePages::showBaseTime);
    connect(c.mergePlotBaseDepth, &QAction::triggered, merge, &MergePages::showBaseDepth);
    connect(c.clearMergePlot, &QAction::triggered, merge, &MergePages::clearMergePlot);
    connect(c.clearSelectedPoints, &QAction::triggered, merge, &MergePages::clearSelectedPoints);
    connect(c.deleteSelectedRun, &QAction::triggered, merge, &MergePages::deleteSelectedRun);
    // toggled, unlike triggered, also fires when applySettings calls setChecked, so the merge
    // pages get the saved value at start-up.
    connect(c.includePseudoDensity, &QAction::toggled, merge, &MergePages::setIncludePseudoDensity);
    connect(c.depthStepValue, &QAction::triggered, this, [this] { askDepthInterval(job_, port_); });
    connect(c.syncEvents, &QAction::triggered, merge, &MergePages::syncEvents);
    // Moving a clock changes the series of several charts, so all of them are redrawn.
    connect(merge, &MergePages::clocksChanged, this, &TVedadizizo::refreshCharts);
    for (QAction* save : {c.saveLasFile, c.saveLasButton}) {
        // The menu item and the tool bar button both save the LAS file with the current well
        // information.
        connect(save, &QAction::triggered, this, [this] { mergePages_->saveLasFile(wellInfo_); });
    }
    connect(merge, &MergePages::tabWanted, this, &TVedadizizo::showMergeTab);
    connect(merge, &MergePages::mergeStateChanged, this, &TVedadizizo::updateCommands);
    connect(merge, &MergePages::runMerged, this, [this] { showHint(projectName_); });
    connect(merge, &QTabWidget::currentChanged, this, &TVedadizizo::pageChanged);
    for (DataChart* chart : {static_cast<DataChart*>(&merge->wholeMerge()),
                             static_cast<DataChart*>(&merge->selectedRun())}) {
        connectChart(*chart);
    }
}

void TVedadizizo::showMergeTab(bool shown) {
    // The merge tab is shown or hidden by index, and brought forward when shown.
    pages_->setTabVisible(MergeTab, shown);
    if (shown) pages_->setCurrentIndex(MergeTab);
}

void TVedadizizo::applySettings() {
    // The file is read with the job locale's decimal separator, the same separator storeSettings
    // writes with.
    settings_ = loadSettings(setup_.configFolder / kSettingsFileName, job_.locale.decimalSeparator);
    job_.depthInterval = settings_.depthInterval;
    job_.cclGain = settings_.cclGain;
    job_.includePseudoDensity = settings_.pseudoMerge;
    // This emits toggled, which passes the value on to the merge pages.
    commands_.includePseudoDensity->setChecked(settings_.pseudoMerge);
    reportInfo_->logo().setLogoPath(QString::fromStdString(settings_.logoFileName));
    // setChecked does not emit triggered, so the job and the report pages are set directly on the
    // next lines.
    commands_.useToolString->setChecked(settings_.useToolString);
    job_.useToolString = settings_.useToolString;
    reportInfo_->offerToolString(settings_.useToolString, false);
    commands_.feet->setChecked(settings_.feetChecked);
    commands_.meters->setChecked(settings_.metersChecked);
    job_.setDepthUnits(settings_.depthUnits());
    depthPages_->setCurrentIndex(settings_.depthDefaultTab);
    // validPaperIndex turns the stored paper type into an index the combo box accepts.
    reportInfo_->reportConfiguration().paper().setCurrentIndex(
        validPaperIndex(settings_.paperType));
}

// Copies the window's current options back into settings_ and writes the file. It runs from
// closeEvent, after the close has been accepted.
void TVedadizizo::storeSettings() {
    settings_.depthInterval = job_.depthInterval;
    settings_.cclGain = job_.cclGain;
    settings_.pseudoMerge = commands_.includePseudoDensity->isChecked();
    settings_.logoFileName = reportInfo_->logo().logoPath().toStdString();
    settings_.useToolString = commands_.useToolString->isChecked();
    settings_.feetChecked = commands_.feet->isChecked();
    // currentIndex is -1 when the tab widget has no tabs; 0 is stored instead so applySettings
    // gets a real tab.
    settings_.depthDefaultTab = std::max(depthPages_->currentIndex(), 0);
    settings_.paperType = reportInfo_->reportConfiguration().paper().currentIndex();
    const rvx::Status saved = saveSettings(settings_, job_.locale.decimalSeparator,
                                           setup_.configFolder / kSettingsFileName);
    // A failed write is only reported; closing still goes ahead.
    if (!saved.ok()) port_.showError(saved.error().message);
}

void TVedadizizo::reset() {
    pages_->hide();
    crosshairBox_->setChecked(false);
    crosshairBox_->hide();
    // The merge plot is cleared before refreshCharts, so the merge views redraw empty.
    mergePages_->clearMergePlot();
    refreshCharts();
    // No read-out of data that is gone.
    showReadout({}, {});
    currentChart_ = NoChart;
    projectName_.clear();
    offerUtility_ = false;
    // While a project is loading, the well information it brings is kept instead of being replaced
    // by the template.
    if (!job_.flags.projectLoading) {
        WellInfoFromTemplate loaded = loadWellInfoTemplate(
            {.program = setup_.programFolder, .user = setup_.configFolder}, port_);
        wellInfo_ = std::move(loaded.info);
        reportInfo_->reloadWellInfo(loaded.readFromFile);
    }
    jobLog_.clear();
    reportInfo_->reloadJobLog();
    reportInfo_->reportConfiguration().resetIncludeEvery();
    // The old job's report goes with its pictures.
    reportWindow_->close();
    pictureFolder_->remove();
    reportInfo_->toolStringPage().reload();
    gradients_ = {};
    gradientPage_->reload();
    showStops();
    // Every tab is hidden; each load shows its own tab again, as loadDepthFileCommand does with
    // DepthTab.
    for (int tab = 0; tab < pages_->count(); ++tab) pages_->setTabVisible(tab, false);
    pages_->setCurrentIndex(DepthTab);
    updateCommands();
}

void TVedadizizo::updateCommands() {
    const MainCommands& c = commands_;
    const bool loaded = job_.flags.dataLoaded;
    // An action is enabled only when asked for, when no data command is busy, and when it is not
    // pending. For example, Quick Tool stays off even with data loaded.
    const auto enable = [this](QAction* action, bool on) {
        action->setEnabled(on && !busy_ && !commands_.pending.contains(action));
    };
    enable(c.fileMenu->menuAction(), true);
    enable(c.graphsMenu->menuAction(), loaded);
    enable(c.mergeMenu->menuAction(), loaded);
    // Utility stays usable after a depth file whose start date failed, through offerUtility_.
    enable(c.utilityMenu->menuAction(), loaded || offerUtility_);
    enable(c.reportMenu->menuAction(), loaded);
    enable(c.about, true);
    for (QAction* reader :
         {c.depthFile, c.rvxFile, c.pressure, c.collarRtd, c.temperature, c.spinnerFile, c.clear}) {
        enable(reader, true);
    }
    enable(c.mergeAll, loaded);
    const bool runMerged = job_.flags.merged && !job_.mergeRun.empty();
    // Saving LAS needs a finished merge that produced a run.
    for (QAction* save : {c.saveLasFile, c.saveLasButton}) enable(save, loaded && runMerged);
    enable(c.syncEvents, loaded && job_.flags.merged && job_.selection.runDefined());
    enable(&spinnerMenu_->applyGain(), loaded);
    enable(&spinnerMenu_->saveModifications(), loaded);
}

void TVedadizizo::setCommandsEnabled(bool enabled) {
    // While busy_ is true every command is disabled, including File and About, until enabled is
    // passed again.
    busy_ = !enabled;
    updateCommands();
}

void TVedadizizo::showHint(const QString& hint) {
    panels_[2]->setText(hint);
}

void TVedadizizo::showReadout(const QString& first, const QString& second) {
    panels_[0]->setText(first);
    panels_[1]->setText(second);
}

void TVedadizizo::refreshCharts() {
    chart1_->showJob();
    chart2_->showJob();
    gaugePages_->refresh();
    mergePages_->refresh();
}

void TVedadizizo::pageChanged() {
    currentChart_ = NoChart;
    if (pages_->currentWidget() == depthPages_) {
        // The first depth tab maps to BaseDepthCode and any other to BaseTimeCode.
        currentChart_ = depthPages_->currentIndex() == BaseDepthPage ? BaseDepthCode : BaseTimeCode;
    }
    // The gauge tabs are told apart by index, the others by widget; at most one of these tests
    // matches a given tab.
    if (pages_->currentIndex() == PressureTab) currentChart_ = PressureCode;
    if (pages_->currentIndex() == CclTab) currentChart_ = CclCode;
    if (pages_->currentIndex() == SpinnerTab) currentChart_ = SpinnerCode;
    if (pages_->currentWidget() == gradientPage_) currentChart_ = GradientCode;
    if (pages_->currentWidget() == mergePages_) {
        currentChart_ = mergePages_->currentIndex() == MergePages::WholeMergePage ? WholeMergeCode
                                                                                  : SelectedRunCode;
    }
    // The crosshair follows the page change: setCrosshair drops the old one and attaches a new one
    // to the chart now shown.
    if (crosshairBox_->isChecked()) setCrosshair(true);
    showHint(projectName_);
}

void TVedadizizo::setCrosshair(bool on) {
    // The previous crosshair is destroyed first, so at most one chart has one. The CCL, spinner
    // and gradient charts get none.
    crosshair_.reset();
    if (!on) return;
    if (currentChart_ == BaseDepthCode) {
        // The base-depth chart gets only the horizontal line; every other chart with a crosshair
        // gets both lines.
        crosshair_ = std::make_unique<Crosshair>(*chart1_, Crosshair::Lines::HorizontalOnly);
    } else if (currentChart_ == BaseTimeCode) {
        crosshair_ = std::make_unique<Crosshair>(*chart2_, Crosshair::Lines::Both);
    } else if (currentChart_ == PressureCode) {
        crosshair_ =
            std::make_unique<Crosshair>(gaugePages_->pressureChart(), Crosshair::Lines::Both);
    } else if (currentChart_ == WholeMergeCode) {
        crosshair_ = std::make_unique<Crosshair>(mergePages_->wholeMerge(), Crosshair::Lines::Both);
    } else if (currentChart_ == SelectedRunCode) {
        crosshair_ =
            std::make_unique<Crosshair>(mergePages_->selectedRun(), Crosshair::Lines::Both);
    }
}

void TVedadizizo::loadDepthFileCommand() {
    if (!admitLoad(job_, DataKind::Depth, port_)) return;
    rvx::FileChoice choice = depthFileChoice();
    choice.filterIndex = settings_.depthOpenFilterIndex;
    // The filter the user picks is remembered in settings_ and written on close, so the next
    // dialog opens on it.
    choice.filterChosen = [this](int index) { settings_.depthOpenFilterIndex = index; };
    const std::optional<std::string> path = port_.chooseOpenFile(choice);
    if (!path) return;
    const DepthLoad load = loadDepthFile(job_, port_, *path);
    // A refused load or a missing file leaves the window untouched. Any other outcome, including
    // StartDate, shows the depth tab.
    if (load.outcome == LoadOutcome::Refused || load.outcome == LoadOutcome::NotFound) return;
    applyWellInfoChanges(depthWellInfoChanges(load, job_));
    pages_->show();
    pages_->setTabVisible(DepthTab, true);
    refreshCharts();
    if (load.outcome == LoadOutcome::StartDate) offerUtility_ = true;
    // Only a complete load passes the time unit to the base-time chart and shows the crosshair box
    // and report tab.
    if (load.outcome == LoadOutcome::Loaded) showDepthData(load.read.header.timeUnitToken);
    updateCommands();
}

void TVedadizizo::applyWellInfoChanges(const WellInfoChanges& changes) {
    // Appended rows are added at the end; updated rows replace the value of the row with that
    // label.
    for (const WellInfoRow& row : changes.appended) wellInfo_.appendRow(row.label, row.value);
    for (const WellInfoRow& row : changes.updated) wellInfo_.setValueOf(row.label, row.value);
    if (changes.refreshTestDate) updateTestDate();
    reportInfo_->reloadWellInfo();
}

void TVedadizizo::showDepthData(const std::string& timeUnitToken) {
    chart2_->setTimeUnitToken(QString::fromStdString(timeUnitToken));
    crosshairBox_->show();
    pages_->setCurrentIndex(DepthTab);
    pages_->setTabVisible(ReportInfoTab, true);
    reportInfo_->showPlotsConfiguration();
}

void TVedadizizo::updateTestDate() {
    const JobStartTimes& starts = job_.starts;
    // The test date comes from the latest of the four start times.
    const rvx::DateTime latest =
        std::max({starts.depthFile, starts.pressureFile, starts.ccl, starts.spinner});
    wellInfo_.updateTestDate(rvx::formatDateTime("ddddd", latest, job_.locale));
}

void TVedadizizo::clearCommand() {
    // When clearJob answers false, the job is kept and nothing is reset.
    if (!clearJob(job_, port_)) return;
    reportInfo_->comments().clear();
    reset();
}

void TVedadizizo::setDepthUnits(DepthUnitSystem system) {
    // Exactly one of the two unit items ends up checked.
    commands_.feet->setChecked(system == DepthUnitSystem::Feet);
    commands_.meters->setChecked(system == DepthUnitSystem::Meters);
    job_.setDepthUnits(system);
    refreshCharts();
    reportInfo_->toolStringPage().reload();
}

void TVedadizizo::setDateOrder(DateOrder order) {
    // The order is only stored on the job; nothing is redrawn here.
    job_.dateOrder = order;
}

void TVedadizizo::editActualGraph() {
    // The chart comes from currentChart_. With NoChart, or a code not listed here, the command
    // does nothing.
    QCustomPlot* chart = nullptr;
    if (currentChart_ == BaseDepthCode) chart = chart1_;
    if (currentChart_ == BaseTimeCode) chart = chart2_;
    if (currentChart_ == PressureCode) chart = &gaugePages_->pressureChart();
    if (currentChart_ == CclCode) chart = &gaugePages_->cclChart();
    if (currentChart_ == SpinnerCode) chart = &gaugePages_->spinnerChart();
    if (currentChart_ == GradientCode) chart = &gradientPage_->chart();
    if (currentChart_ == WholeMergeCode) chart = &mergePages_->wholeMerge();
    if (currentChart_ == SelectedRunCode) chart = &mergePages_->selectedRun();
    if (!chart) return;
    SeriesEditor editor(*chart, this);
    editor.exec();
    // After editing, the axes of the whole merge chart are laid out again.
    if (currentChart_ == WholeMergeCode) mergePages_->wholeMerge().layOutAxes();
}

bool TVedadizizo::eventFilter(QObject* watched, QEvent* event) {
    // Only entering the tool bar is acted on; the event is still passed on to QMainWindow.
    if (watched == commands_.toolBar && event->type() == QEvent::Enter) showHint(projectName_);
    return QMainWindow::eventFilter(watched, event);
}

void TVedadizizo::closeEvent(QCloseEvent* event) {
    if (job_.flags.dataLoaded) {
        // The question is asked only when data is loaded. "No" closes without saving.
        const YesNoCancel answer =
            setup_.askYesNoCancel(rvx::trText("Veltrix", "Save project before exiting?"));
        // A save that writes nothing keeps the window, so nothing typed is lost.
        if (answer == YesNoCancel::Cancel ||
            (answer == YesNoCancel::Yes && !saveProjectCommand())) {
            event->ignore();
            return;
        }
    }
    // Pictures are removed and settings stored only once the close goes ahead.
    pictureFolder_->remove();
    storeSettings();
    event->accept();
}

}  // namespace veltrix
