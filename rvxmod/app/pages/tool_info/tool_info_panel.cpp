/*
 * Drives the Tool Info page. Connect, erase-all and download each run through runOnTool on the
 * ToolSession's worker thread, and their after steps, run when the session signals finished,
 * refresh the tool-string and job grids, the memory usage bar and job sample cells. One command
 * runs at a time: runOnTool and setSession refuse while the session is busy, and the event filter
 * holds the main window open meanwhile. Bytes the link receives are echoed as text lines into a
 * hidden memo through queued calls.
 */
#include "rvxmod/app/pages/tool_info/tool_info_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "rvxmod/app/dialogs/job_info_form.h"
#include "rvxmod/app/main_window.h"
#include "rvxmod/app/pages/config/download_options.h"
#include "rvxmod/app/pages/config/memory_tool_actions.h"
#include "rvxmod/app/pages/config/memory_tools.h"
#include "rvxmod/app/pages/config_page.h"
#include "rvxmod/app/pages/tool_info/job_grid_view.h"
#include "rvxmod/app/pages/tool_info/port_choice.h"
#include "rvxmod/app/pages/tool_info/tool_chain_grid_view.h"
#include "rvxmod/app/pages/tool_info_page.h"
#include "rvxmod/app/tool_session.h"
#include "rvxmod/download/download_settings.h"
#include "rvxmod/download/tool_memory_cal_source.h"
#include "rvxmod/identity/tool_string_grid.h"
#include "rvxmod/link/monitor_text.h"
#include "rvxmod/memory/job_list.h"
#include "rvxmod/memory/memory_usage.h"

namespace rvxmod::app {
namespace {
constexpr int kDeviceEditWidth = 260;
constexpr int kJobActionsWidth = 170;
}  // namespace

// Every child widget is created in the initializer list, parented to the panel; startDialogValue_
// starts at the current time and is later passed by reference to downloads.
ToolInfoPanel::ToolInfoPanel(TForm1& window, std::unique_ptr<ToolSession> session)
    : Retranslated(window.toolInfoPage().content()->parentWidget()),
      window_(window),
      startDialogValue_(rvx::nowDateTime()),
      deviceLabel_(new QLabel(this)),
      device_(new QLineEdit(this)),
      connect_(new QPushButton(this)),
      toolGrid_(new ToolChainGridView(this)),
      jobGrid_(new JobGridView(this)),
      usageLabel_(new QLabel(this)),
      usage_(new QProgressBar(this)),
      download_(new QPushButton(this)),
      cancelDownload_(new QPushButton(this)),
      downloadAll_(new QCheckBox(this)),
      eraseAll_(new QPushButton(this)),
      received_(new QPlainTextEdit(this)),
      clearReceived_(new QPushButton(this)) {
    setObjectName(QStringLiteral("ToolInfoPanel"));
    device_->setObjectName(QStringLiteral("EditComDevice"));
    device_->setMinimumWidth(kDeviceEditWidth);
    connect_->setObjectName(QStringLiteral("ButtonConnectRVX"));
    usage_->setObjectName(QStringLiteral("ProgressBarMemUsage"));
    download_->setObjectName(QStringLiteral("buttonDownload"));
    downloadAll_->setObjectName(QStringLiteral("CheckBoxDownloadAllJobs"));
    cancelDownload_->setObjectName(QStringLiteral("ButtonCancelDownload"));
    eraseAll_->setObjectName(QStringLiteral("ButtonEraseAllJobs"));
    received_->setObjectName(QStringLiteral("MemoDataReceived"));
    clearReceived_->setObjectName(QStringLiteral("ButtonClear"));

    // Scaled to the same full-memory percent that the session's usagePercent uses.
    usage_->setRange(0, memory::kFullMemoryPercent);
    usage_->setValue(0);
    downloadAll_->setChecked(true);
    download_->setEnabled(false);
    cancelDownload_->hide();  // shown while a download runs, outside the command controls
    eraseAll_->setEnabled(false);
    received_->setReadOnly(true);
    // The memo and its clear button start hidden; this panel only fills the memo.
    received_->hide();
    clearReceived_->hide();
    jobGrid_->showNotConnected();

    auto* line = new QHBoxLayout;
    line->addWidget(deviceLabel_);
    line->addWidget(device_);
    line->addWidget(connect_);
    line->addStretch();
    auto* actions = new QWidget(this);
    actions->setFixedWidth(kJobActionsWidth);
    auto* jobActions = new QVBoxLayout(actions);
    jobActions->setContentsMargins(0, 0, 0, 0);
    jobActions->addWidget(download_);
    jobActions->addWidget(cancelDownload_);
    jobActions->addWidget(downloadAll_);
    jobActions->addSpacing(12);
    jobActions->addWidget(eraseAll_);
    jobActions->addStretch();
    jobActions->addWidget(usageLabel_);
    jobActions->addWidget(usage_);
    auto* jobs = new QHBoxLayout;
    jobs->addWidget(jobGrid_);
    jobs->addSpacing(8);
    jobs->addWidget(actions);
    jobs->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(line);
    layout->addWidget(toolGrid_, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addLayout(jobs);
    layout->addStretch();
    layout->addWidget(received_);
    layout->addWidget(clearReceived_, 0, Qt::AlignLeft);
    window.toolInfoPage().content()->addWidget(this);

    connect(connect_, &QPushButton::clicked, this, &ToolInfoPanel::ButtonConnectRVXClick);
    connect(eraseAll_, &QPushButton::clicked, this, &ToolInfoPanel::ButtonEraseAllJobsClick);
    connect(download_, &QPushButton::clicked, this, &ToolInfoPanel::buttonDownloadClick);
    connect(cancelDownload_, &QPushButton::clicked, this,
            &ToolInfoPanel::ButtonCancelDownloadClick);
    connect(jobGrid_, &JobGridView::downloadRequested, this, &ToolInfoPanel::buttonDownloadClick);
    connect(jobGrid_, &JobGridView::jobInfoRequested, this, &ToolInfoPanel::showJobInfo);
    connect(clearReceived_, &QPushButton::clicked, received_, &QPlainTextEdit::clear);
    // cancelDownload_ is left out of the command controls, so it stays usable while a command
    // disables the rest.
    window.commandControls().add({device_, connect_, download_, downloadAll_, eraseAll_});
    // Comes after the widgets exist, since setSession installs the monitor that writes into
    // received_.
    setSession(std::move(session));
    window.installEventFilter(this);
    // Config page memory actions are wired only when that widget is found.
    if (auto* memoryTools = window.configPage().findChild<MemoryTools*>())
        wireMemoryTools(*memoryTools, *this, window.userPort());
    retranslateUi();
}

ToolInfoPanel::~ToolInfoPanel() = default;

// With no session yet or an idle one, the old session is replaced and destroyed along with its
// connections, and the new one gets the finished handler and the monitor. The handler empties
// after_ before calling it, so an after step that starts another command can set a new after_
// without losing it.
bool ToolInfoPanel::setSession(std::unique_ptr<ToolSession> session) {
    if (session_ && session_->busy()) return false;
    session_ = std::move(session);
    connect(session_.get(), &ToolSession::finished, this, [this] {
        if (after_) std::exchange(after_, {})();
    });
    watchReceivedData();
    return true;
}

bool ToolInfoPanel::eventFilter(QObject* watched, QEvent* event) {
    // Closing is refused while a command runs; nothing here closes the window later.
    if (watched == &window_ && event->type() == QEvent::Close && session_->busy()) {
        event->ignore();
        return true;
    }
    return Retranslated::eventFilter(watched, event);
}

void ToolInfoPanel::runOnTool(std::function<void()> work, std::function<void()> after) {
    // A second command while one runs is dropped, so the first command's after_ stays in place;
    // after_ is set only past this check.
    if (session_->busy()) return;
    after_ = std::move(after);
    session_->start(std::move(work));
}

// Empty when no reader is set; the step binds to the session current when it is made.
std::function<void()> ToolInfoPanel::programReadStep() const {
    if (!programReader_) return {};
    return [reader = programReader_, &session = *session_] { reader(session.link()); };
}

// Grids, usage and memo are cleared before connecting so a failed connect leaves nothing stale.
// Quick connect counts only when its checkbox exists, is visible and is checked. programReadStep
// is evaluated here on the GUI thread and captured by value for the worker.
void ToolInfoPanel::ButtonConnectRVXClick() {
    toolGrid_->clearCells();
    jobGrid_->clearCells();
    usage_->setValue(0);
    received_->clear();
    const Preferences shown = window_.currentPreferences();
    const auto* quickConnect =
        window_.toolInfoPage().findChild<QCheckBox*>(QStringLiteral("CheckBoxQuickConnect"));
    const link::ConnectOptions options =
        connectOptionsOf({shown.comFind, shown.comNumber, device_->text().trimmed().toStdString(),
                          quickConnect && quickConnect->isVisible() && quickConnect->isChecked()});
    rvx::UserPort& user = window_.userPort();
    runOnTool(
        [this, options, &user, readProgram = programReadStep()] {
            session_->connectToolString(options, user, readProgram);
        },
        [this] { UpdateToolInfoGrids(); });
}

void ToolInfoPanel::ButtonEraseAllJobsClick() {
    rvx::UserPort& user = window_.userPort();
    ToolSession& session = *session_;
    runOnTool(
        [&session, &user] {
            // Every failure has been shown to the person.
            (void)memory::eraseAllJobs(session.link(), session.toolString(), session.buffers(),
                                       user);
        },
        [this] { UpdateToolInfoGrids(); });
}

// All settings are read on the GUI thread before the work starts. With no row selected, currentRow
// gives -1, which clamps to job 0. The summary is shared so the worker writes it and the after
// step reads it once finished.
void ToolInfoPanel::buttonDownloadClick() {
    const Preferences shown = window_.currentPreferences();
    const std::filesystem::path startup = window_.startupDirectory().toStdString();
    const DownloadSettings settings =
        downloadSettingsOf(shown, window_.configPage().downloadOptions().timeFilter(), startup);
    const DownloadRequest request{downloadAll_->isChecked(),
                                  static_cast<std::size_t>(std::max(jobGrid_->currentRow(), 0)),
                                  startup};
    auto summary = std::make_shared<DownloadSummary>();
    rvx::UserPort& user = window_.userPort();
    ToolSession& session = *session_;
    rvx::DateTime& startValue = startDialogValue_;
    const DownloadCancel& cancel = downloadCancel_;
    // Checked before the cancel button is shown, so a refused click does not leave it up.
    if (session.busy()) return;
    // Cleared for each download so a cancel from the previous one does not stop this one.
    downloadCancel_.clear();
    cancelDownload_->setEnabled(true);
    cancelDownload_->show();
    runOnTool(
        [&session, &user, &startValue, &cancel, settings, request, summary] {
            ToolMemoryCalSource calFiles(session.link(), session.toolString().Memory);
            const DownloadSession download{session.link(),
                                           session.toolString(),
                                           session.buffers().badBlocks,
                                           calFiles,
                                           user,
                                           startValue,
                                           &cancel};
            *summary = rvxmod::buttonDownloadClick(download, settings, request);
        },
        [this, summary] {
            cancelDownload_->hide();
            // Only the jobs in the summary get their sample cells updated, at their job indexes.
            for (const DownloadedJob& job : summary->jobs)
                jobGrid_->setSampleCell(static_cast<int>(job.jobIndex), job.sampleCell);
        });
}

void ToolInfoPanel::ButtonCancelDownloadClick() {
    downloadCancel_.request();
    cancelDownload_->setEnabled(false);  // taken: the download stops after the block being read
}

// Download and erase follow the connection; with no memory or a quick connect, only the tool grid
// is refreshed and the job grid and usage bar are left as they are.
void ToolInfoPanel::UpdateToolInfoGrids() {
    const bool connected = session_->connected();
    download_->setEnabled(connected);
    eraseAll_->setEnabled(connected);
    if (!connected) {
        jobGrid_->showNotConnected();
        return;
    }
    UpdateToolChainGrid();
    const ConnectedToolString& toolString = session_->toolString();
    if (!toolString.MemoryPresent || toolString.QuickConnect) return;
    jobGrid_->showGrid(memory::jobGridOf(toolString.Memory, window_.userPort()));
    usage_->setValue(session_->buffers().usagePercent);
}

void ToolInfoPanel::resetMemoryUsage() {
    usage_->setValue(0);
}

void ToolInfoPanel::UpdateToolChainGrid() {
    toolGrid_->showGrid(identity::UpdateToolChainGrid(session_->toolString()));
}

void ToolInfoPanel::showJobInfo(int row) {
    const auto& jobs = session_->toolString().Memory.Jobs;
    // Supervisor access only, and not while a command runs; rows out of range, such as -1, are
    // ignored.
    if (!window_.accessLevels().supervisor || session_->busy() || row < 0 ||
        static_cast<std::size_t>(row) >= jobs.size())
        return;
    // Non-modal and deleted on close, so several can be open at once.
    auto* form =
        new TFormJobInfo(jobs[static_cast<std::size_t>(row)], static_cast<std::size_t>(row), this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}

void ToolInfoPanel::watchReceivedData() {
    // Queued to the memo, so a line still on its way when the page closes is dropped.
    QPlainTextEdit* memo = received_;
    // Bytes arrive during tool commands on the worker, so the line is formatted there and only the
    // append is queued to the memo's thread.
    session_->link().setMonitor([memo](std::span<const std::uint8_t> bytes) {
        const QString line = QString::fromStdString(link::receivedDataLine(bytes));
        QMetaObject::invokeMethod(
            memo, [memo, line] { memo->appendPlainText(line); }, Qt::QueuedConnection);
    });
}

void ToolInfoPanel::retranslateUi() {
    deviceLabel_->setText(tr("Device"));
    device_->setPlaceholderText(tr("e.g. /dev/ttyUSB0 or a simulator link"));
    connect_->setText(tr("Connect"));
    connect_->setToolTip(tr("Connect tool chain to software"));
    usageLabel_->setText(tr("Memory Usage"));
    download_->setText(tr("Download Job"));
    downloadAll_->setText(tr("Download all jobs"));
    cancelDownload_->setText(tr("Cancel"));
    cancelDownload_->setToolTip(tr("Stop the download after the block being read"));
    eraseAll_->setText(tr("Erase All Jobs"));
    clearReceived_->setText(tr("Clear"));
}

}  // namespace rvxmod::app
