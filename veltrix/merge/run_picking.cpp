/*
 * Handles a Shift- or Ctrl-click on the merge chart by asking through the user port. If a run is
 * already defined, it first asks whether to erase it, then whether to mark the clicked depth point
 * as the run's start or end. The point's time and depth index go into the job's selection. The
 * selection state counts the marks, so the first accepted mark fills the start and any later one
 * the end. With Ctrl held and the run complete, the merged run is computed at once.
 */
#include "veltrix/merge/run_picking.h"

#include <string>

#include "common/date_format.h"
#include "common/number_format.h"
#include "common/text_catalogue.h"
#include "veltrix/data/job.h"
#include "veltrix/merge/merge_plot_commands.h"
#include "veltrix/merge/selected_run.h"

namespace veltrix {
namespace {

std::string text(const char* english) {
    return rvx::trText("Merge", english);
}

bool eraseDefinedRun(Job& job, rvx::UserPort& port) {
    const rvx::FormatSettings& locale = job.locale;
    const std::string question =
        text("A period has been defined already:") + "\n" + text("Start Time :") +
        rvx::formatDateTime("c", job.selection.SelPoint1, locale) + "\n" + text(" End Time :") +
        rvx::formatDateTime("c", job.selection.SelPoint2, locale) + "\n\n" +
        text("Do you want to Erase this Period ?");
    if (!port.askYesNo(question)) return false;
    deleteSelectedRun(job);
    return true;
}

bool markRunPoint(Job& job, std::size_t depthIndex, rvx::UserPort& port) {
    MergeSelection& selection = job.selection;
    const double time = job.data.Depth.x(depthIndex);
    // Once a start exists, a point earlier than it returns before any question; with no point
    // marked, any time is accepted.
    if (selection.state != MergeSelection::kNoPoint && time < selection.SelPoint1) return false;
    const rvx::FormatSettings& locale = job.locale;
    const std::string question =
        text("Selecting Period #") + std::to_string(selection.state + 1) + "\n" + text("Time   :") +
        rvx::formatDateTime(" hh:nn:ss", time, locale) + "\n" + text("Depth  :") +
        rvx::formatFixed(job.data.Depth.y(depthIndex), 2, locale.decimalSeparator,
                         locale.thousandSeparator) +
        "\n" + text("Do you want to mark this point ?");
    if (!port.askYesNo(question)) return false;
    // The state moves on by one: the state equal to kStartPicked stores the start
    // (SelPoint1/SelRunXY1), any other the end (SelPoint2/SelRunXY2).
    ++selection.state;
    const int index = static_cast<int>(depthIndex);
    if (selection.state == MergeSelection::kStartPicked) {
        selection.SelPoint1 = time;
        selection.SelRunXY1 = index;
    } else {
        selection.SelPoint2 = time;
        selection.SelRunXY2 = index;
    }
    return true;
}

}  // namespace

RunPick pickRunPoint(Job& job, std::size_t depthIndex, bool ctrlHeld, rvx::UserPort& port) {
    // An index past the depth record is ignored before anything is asked.
    if (depthIndex >= job.data.Depth.size()) return RunPick::Unchanged;
    bool changed = false;
    if (job.selection.runDefined()) {
        if (!eraseDefinedRun(job, port)) return RunPick::Unchanged;
        changed = true;
    }
    // markRunPoint stands first in the || so it runs even when the erase already set changed.
    changed = markRunPoint(job, depthIndex, port) || changed;
    if (job.selection.runDefined() && ctrlHeld && computeSelectedRun(job, port)) {
        return RunPick::Merged;
    }
    return changed ? RunPick::Changed : RunPick::Unchanged;
}

}  // namespace veltrix
