/*
 * Runs live sampling from the Sample page. The start button hands a sampling run to the Tool Info
 * panel's session worker, and a HandOver observer carries the run's start and its readings back to
 * the panel's thread by queued calls. On start, one display window opens per tool that has row
 * labels, cascaded from the main window's corner. Readings reach those windows through a shared
 * LatestReading, so only the newest waiting one is shown. StopSampling asks the session to stop
 * and closes the windows; samplingFinished then re-enables the window's buttons and carries out
 * any main-window close that was held back.
 */
#include "rvxmod/app/pages/sample/sampling_panel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>

#include "common/text_catalogue.h"
#include "rvxmod/app/main_window.h"
#include "rvxmod/app/pages/sample/latest_reading.h"
#include "rvxmod/app/pages/sample/sample_display.h"
#include "rvxmod/app/pages/sample_page.h"
#include "rvxmod/app/pages/tool_info/tool_info_panel.h"
#include "rvxmod/app/tool_session.h"
#include "rvxmod/download/download_settings.h"
#include "rvxmod/download/tool_memory_cal_source.h"
#include "rvxmod/sampling/display_labels.h"
#include "rvxmod/sampling/sampling_run.h"

namespace rvxmod::app {
namespace {

// Where the first display window goes from the main window's corner, and each next one from
// the one before.
constexpr QPoint kFirstDisplay(157, 128);
// Example: with the main window at (100, 50), the windows go to (257, 178), then (287, 210), then
// (317, 242).
constexpr QPoint kCascadeStep(30, 32);

// Keeps the order, so row i of a display gets label i; an empty input gives an empty list, which
// SetupSampleDisplayForm takes as a tool without a window.
QStringList qTexts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << QString::fromStdString(text);
    return list;
}

}  // namespace

// Runs on the worker thread inside runSampling and never touches widgets itself, only queues
// lambdas onto the panel's thread. It holds the panel and tool chain by reference and is created
// on the stack of the run's work lambda.
class SamplingPanel::HandOver final : public SamplingObserver {
public:
    HandOver(SamplingPanel& panel, const TToolChain& tools, std::shared_ptr<LatestReading> latest)
        : panel_(panel), tools_(tools), latest_(std::move(latest)) {}

    // Builds captions and labels on the worker while the tool chain is at hand, one DisplaySetup
    // per tool in chain order, so display i later matches reading value i.
    void started(const ReadingFormat& format) override {
        std::vector<DisplaySetup> displays;
        for (const ToolObj& tool : tools_)
            displays.push_back({QString::fromStdString(displayCaption(tool)),
                                qTexts(displayRowLabels(tool.ToolType, format))});
        SamplingPanel* panel = &panel_;
        // The setups are captured by copy, so the queued call does not depend on the worker's
        // stack; realValues comes from the run's format, which can differ from the page's choice.
        QMetaObject::invokeMethod(
            panel,
            [panel, displays, real = format.realValues] { panel->samplingStarted(displays, real); },
            Qt::QueuedConnection);
    }
    void show(const ShownReading& reading) override {
        if (!latest_->put(reading)) return;  // the windows have yet to take the last one
        SamplingPanel* panel = &panel_;
        // showLatestReading takes whatever reading is newest when it runs, not necessarily this
        // one.
        QMetaObject::invokeMethod(
            panel, [panel] { panel->showLatestReading(); }, Qt::QueuedConnection);
    }

private:
    SamplingPanel& panel_;
    const TToolChain& tools_;
    std::shared_ptr<LatestReading> latest_;
};

// Parented to the Sample page's content widget and added to its layout ahead of a stretch, so the
// panel sits at the top. Both buttons start disabled; showEvent enables start once a tool string
// is ready. The filter on the main window catches its close while a run is going.
SamplingPanel::SamplingPanel(TForm1& window)
    : Retranslated(window.samplePage().content()->parentWidget()),
      window_(window),
      start_(new QPushButton(this)),
      stop_(new QPushButton(this)) {
    setObjectName(QStringLiteral("SamplingPanel"));
    start_->setObjectName(QStringLiteral("buttonGetData"));
    stop_->setObjectName(QStringLiteral("ButtonStopGetData"));
    start_->setEnabled(false);
    stop_->setEnabled(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(start_);
    layout->addWidget(stop_);
    layout->addStretch();
    window.samplePage().content()->addWidget(this);
    window.samplePage().content()->addStretch();

    connect(start_, &QPushButton::clicked, this, &SamplingPanel::ButtonGetDataClick);
    connect(stop_, &QPushButton::clicked, this, &SamplingPanel::ButtonStopGetDataClick);
    window.commandControls().add({start_});
    window.installEventFilter(this);
    retranslateUi();
}

SamplingPanel::~SamplingPanel() = default;

// Searches the main window's children on each call and dereferences the result, so a ToolInfoPanel
// must exist under the window before any button here is used.
ToolInfoPanel& SamplingPanel::toolInfo() const {
    return *window_.findChild<ToolInfoPanel*>();
}

// Ignored while a run or another tool command is going. Settings are gathered here on the GUI
// thread and copied into the work lambda, which runs runSampling on the session's worker;
// samplingFinished follows through runOnTool's after step.
void SamplingPanel::ButtonGetDataClick() {
    ToolInfoPanel& tools = toolInfo();
    ToolSession& session = tools.session();
    if (running_ || session.busy()) return;
    rvx::UserPort& user = window_.userPort();
    if (!session.connected()) {
        user.showError(rvx::trText("Sample", "There are no tools connected. Cannot sample."));
        return;
    }
    // Puts the cascade back at its first position before this run's windows open.
    ResetSampleForms();
    const std::filesystem::path startup = window_.startupDirectory().toStdString();
    // Only the download output and calibration locations are used; TimeFilter::None leaves out any
    // time filter.
    const DownloadSettings download =
        downloadSettingsOf(window_.currentPreferences(), TimeFilter::None, startup);
    const TFormSample& page = window_.samplePage();
    const SamplingSettings settings{page.realValues(), page.logToFile(), download.output,
                                    download.calibration, startup};

    // The window's buttons stay off until samplingFinished turns them back on.
    window_.EnableButtons(false);
    if (auto* memo = window_.findChild<QPlainTextEdit*>(QStringLiteral("MemoDataReceived")))
        memo->clear();
    // A new slot for each run, captured by value, so the worker keeps its own reference after
    // samplingFinished resets the panel's.
    latest_ = std::make_shared<LatestReading>();
    tools.runOnTool(
        [this, &session, &user, settings, latest = latest_] {
            ConnectedToolString& toolString = session.toolString();
            HandOver handOver(*this, toolString.ToolChain, latest);
            ToolMemoryCalSource calFiles(session.link(), toolString.Memory);
            // requestStop in StopSampling acts through session.stopToken(); HandOver and calFiles
            // live on the worker's stack for the whole run.
            runSampling({session.link(), toolString, calFiles, user}, settings, session.stopToken(),
                        std::nullopt, handOver);
        },
        [this] { samplingFinished(); });
}

void SamplingPanel::ButtonStopGetDataClick() {
    StopSampling();
}

// Guarded by running_, so the stop button, each display's finished signal and samplingFinished act
// once per run. Each display is disconnected from this panel before it closes, so its finished
// signal does not call back in; QPointer skips windows already gone and the null entries.
void SamplingPanel::StopSampling() {
    if (!running_) return;
    running_ = false;
    toolInfo().session().requestStop();
    stop_->setEnabled(false);
    for (QPointer<TFormSampleDisplay>& display : displays_) {
        if (!display) continue;
        display->disconnect(this);
        display->close();
        display->deleteLater();
    }
    displays_.clear();
    ResetSampleForms();
}

void SamplingPanel::samplingStarted(const std::vector<DisplaySetup>& displays, bool realValues) {
    running_ = true;
    // When the run could not use real values, the page's choice switches to raw so the page shows
    // the format the run uses.
    if (!realValues && window_.samplePage().realValues()) window_.samplePage().switchToRawValues();
    // One entry per setup in tool order, empty ones included, to keep indices aligned with reading
    // values.
    for (const DisplaySetup& setup : displays) SetupSampleDisplayForm(setup);
    stop_->setEnabled(true);
}

void SamplingPanel::showLatestReading() {
    const auto reading = latest_ ? latest_->take() : std::nullopt;
    if (!running_ || !reading) return;
    // Only as many as both sides have: 3 windows and 2 reading values update windows 0 and 1.
    const std::size_t tools = std::min(displays_.size(), reading->values.size());
    for (std::size_t i = 0; i < tools; ++i)
        if (displays_[i]) displays_[i]->showValues(reading->values[i].rows);
}

void SamplingPanel::samplingFinished() {
    // The run may also have ended on its own: a sample file that could not be written.
    StopSampling();
    // A showLatestReading still queued after this finds no latest_ and does nothing.
    latest_.reset();
    window_.EnableButtons(true);
    refreshStartButton();
    // std::exchange clears the flag as it reads it, so a held-back close happens once; running_ is
    // already false, so this panel's filter lets it through.
    if (std::exchange(closeWhenStopped_, false)) window_.close();
}

// A tool without labels gets a null entry so entries stay aligned with tools. Windows are parented
// to the main window, and closing any of them stops the whole run through finished.
void SamplingPanel::SetupSampleDisplayForm(const DisplaySetup& setup) {
    if (setup.labels.isEmpty()) {
        displays_.emplace_back();
        return;
    }
    auto* display = new TFormSampleDisplay(setup.caption, setup.labels, &window_);
    connect(display, &QDialog::finished, this, &SamplingPanel::StopSampling);
    display->move(nextDisplay_);
    nextDisplay_ += kCascadeStep;
    display->show();
    displays_.emplace_back(display);
}

void SamplingPanel::ResetSampleForms() {
    // The cascade restarts relative to where the main window is now, not where it was at startup.
    nextDisplay_ = window_.pos() + kFirstDisplay;
}

void SamplingPanel::refreshStartButton() {
    const ToolSession& session = toolInfo().session();
    start_->setEnabled(session.connected() && !session.busy());
}

bool SamplingPanel::eventFilter(QObject* watched, QEvent* event) {
    // Closing the program while sampling stops the cycle first; the window then closes.
    if (watched == &window_ && event->type() == QEvent::Close && running_) {
        // The close is refused and flagged; samplingFinished closes the window once the worker has
        // ended.
        closeWhenStopped_ = true;
        StopSampling();
        event->ignore();
        return true;
    }
    return Retranslated::eventFilter(watched, event);
}

void SamplingPanel::showEvent(QShowEvent* event) {
    // Refreshed on each show so the start button follows a connect made on the Tool Info page;
    // during a run it is left alone.
    if (!running_) refreshStartButton();
    Retranslated::showEvent(event);
}

void SamplingPanel::retranslateUi() {
    start_->setText(tr("Start Sampling"));
    start_->setToolTip(tr("Start sampling data from connected gauges"));
    stop_->setText(tr("Stop Sampling"));
    stop_->setToolTip(tr("Stop sampling from connected gauges"));
}

}  // namespace rvxmod::app
