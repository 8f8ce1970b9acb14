// The main window's side of project files: gathering the job into a project and saving it,
// and showing a project opened again.
#include <QPlainTextEdit>
#include <QTabWidget>

#include "common/text_catalogue.h"
#include "veltrix/app/gradient_page.h"
#include "veltrix/app/main_window.h"
#include "veltrix/app/merge_pages.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/series_style_binding.h"
#include "veltrix/app/tool_string_page.h"
#include "veltrix/project/project_open.h"
#include "veltrix/project/project_save.h"

namespace veltrix {
namespace {

// Joins the lines with '\n', with no trailing newline. An empty vector gives an empty string,
// which empties the comments box.
QString linesText(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts.append(QString::fromStdString(line));
    return texts.join(QLatin1Char('\n'));
}

}  // namespace

// Copies everything a project holds out of this window, the report pages and job_. Series styles
// are read from the charts through gatherSeriesStyles.
ProjectState TVedadizizo::projectState() const {
    ProjectState state;
    state.wellInfo = wellInfo_;
    state.jobLog = jobLog_;
    state.comments = reportInfo_->commentLines();
    state.gradients = gradients_;
    state.files = job_.files;
    state.merged = job_.flags.merged;
    state.selection = job_.selection;
    state.depthInterval = job_.depthInterval;
    state.cclGain = job_.cclGain;
    state.useToolString = job_.useToolString;
    state.toolString = job_.toolString;
    state.syncPoints = job_.syncPoints;
    state.styles = gatherSeriesStyles(*this);
    return state;
}

bool TVedadizizo::saveProjectCommand() {
    // emptyJob and the locale's decimal separator go along with the state. The caller gets
    // saveProject's result unchanged.
    return saveProject(projectState(), job_.flags.emptyJob, job_.locale.decimalSeparator, port_);
}

// The steps run in a fixed order: a non-empty job is cleared after a yes, then the file is chosen,
// then the project is opened. A refusal, a cancelled choice or a failed open each return with
// nothing on screen changed.
void TVedadizizo::openProjectCommand() {
    if (!job_.flags.emptyJob) {
        if (!port_.askYesNo(rvx::trText("Project", "Clear the active Job, ?"))) return;
        clearCommand();
        // A job that was not cleared would refuse the project's files as loaded already.
        if (!job_.flags.emptyJob) return;
    }
    const std::optional<std::filesystem::path> path = chooseProjectFile(port_);
    if (!path) return;
    // state starts from the window's current values and is passed to openProject;
    // showOpenedProject then applies it.
    ProjectState state = projectState();
    const std::optional<OpenedProject> opened = openProject(*path, job_, state, port_);
    if (!opened) return;
    showOpenedProject(state, *opened);
}

// Applies the report pages and gradients from state first, then tabs and charts. Series styles are
// applied last, after the charts are refreshed and the gauge, depth and merge data are shown.
void TVedadizizo::showOpenedProject(const ProjectState& state, const OpenedProject& opened) {
    wellInfo_ = state.wellInfo;
    reportInfo_->reloadWellInfo();
    jobLog_ = state.jobLog;
    reportInfo_->reloadJobLog();
    reportInfo_->comments().setPlainText(linesText(state.comments));
    gradients_ = state.gradients;
    gradientPage_->reload();
    showStops();
    commands_.useToolString->setChecked(job_.useToolString);
    reportInfo_->offerToolString(job_.useToolString, false);
    reportInfo_->toolStringPage().reload();

    pages_->show();
    pages_->setTabVisible(ReportInfoTab, true);
    pages_->setTabVisible(GradientTab, gradients_.tabShown);
    refreshCharts();
    // Each gauge that opened goes through showGaugeData, so the last one shown ends in front, as
    // after a normal load.
    for (const auto& [kind, load] : opened.reload.gauges) {
        if (fileWasOpened(load.outcome)) showGaugeData(load);
    }
    // The depth tab is revealed only for a Loaded outcome. The time unit token from the file's
    // header is passed to showDepthData.
    if (opened.reload.depth && opened.reload.depth->outcome == LoadOutcome::Loaded) {
        pages_->setTabVisible(DepthTab, true);
        showDepthData(opened.reload.depth->read.header.timeUnitToken);
    }
    if (job_.flags.merged) mergePages_->showReplayed();
    applySeriesStyles(*this, opened.styles);
    projectName_ = QString::fromStdString(opened.name);
    showHint(projectName_);
    updateCommands();
}

}  // namespace veltrix
