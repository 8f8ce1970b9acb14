// The main window's side of project files: gathering the job into a project and saving it.
#include "veltrix/app/main_window.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/series_style_binding.h"
#include "veltrix/project/project_save.h"

namespace veltrix {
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
    return saveProject(projectState(), job_.flags.emptyJob, job_.locale.decimalSeparator, port_);
}

}  // namespace veltrix
