// The main window's side of project files: gathering the job into a project and saving it.
#include <QPlainTextEdit>

#include "veltrix/app/main_window.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/series_style_binding.h"
#include "veltrix/project/project_save.h"

namespace veltrix {
namespace {

// The memo's lines as a list: no lines when empty, no extra line after a final line break.
std::vector<std::string> linesOf(const QPlainTextEdit& memo) {
    std::vector<std::string> lines;
    QStringList texts = memo.toPlainText().split(QLatin1Char('\n'));
    if (!texts.isEmpty() && texts.back().isEmpty()) texts.removeLast();
    for (const QString& line : texts) lines.push_back(line.toStdString());
    return lines;
}

}  // namespace

ProjectState TVedadizizo::projectState() const {
    ProjectState state;
    state.wellInfo = wellInfo_;
    state.jobLog = jobLog_;
    state.comments = linesOf(reportInfo_->comments());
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
    return saveProject(projectState(), job_.flags.emptyJob, job_.locale.decimalSeparator, port_);
}

}  // namespace veltrix
