#pragma once

#include <QTabWidget>

#include "common/user_port.h"
#include "veltrix/app/merge_chart.h"
#include "veltrix/app/selected_run_chart.h"

namespace veltrix {

class WellInfo;

// The "Merge data" tab: `Chart4` ("   Whole Merge Data   ") and `Chart5` ("Selected Run"), and
// the commands that work on them.
class MergePages final : public QTabWidget {
    Q_OBJECT
public:
    enum Page { WholeMergePage, SelectedRunPage };

    MergePages(Job& job, rvx::UserPort& port, QWidget* parent);

    MergeChart& wholeMerge() const { return *chart4_; }
    SelectedRunChart& selectedRun() const { return *chart5_; }

    // Redraws what the job's data sets and units now hold.
    void refresh();

    void mergeAll();
    // Shows a merge an opened project replayed: the whole merge and, when a run was merged
    // again, the selected run.
    void showReplayed();
    void showBaseTime();
    void showBaseDepth();
    void clearSelectedPoints();
    void deleteSelectedRun();
    void clearMergePlot();
    void setIncludePseudoDensity(bool include);
    // "Sync Events": the marked gauge clocks corrected over the selected run and redrawn.
    void syncEvents();
    void saveLasFile(const WellInfo& wellInfo);

Q_SIGNALS:
    // The tab is to be shown (true) or hidden (false) among the main window's tabs.
    void tabWanted(bool shown);
    // The selection or the run changed, and with it which commands are usable.
    void mergeStateChanged();
    // A run was merged: status panel 3 shows the project name.
    void runMerged();
    // "Sync Events" moved gauge times: the charts showing them are to be redrawn.
    void clocksChanged();

private:
    void pickPoint(MergeChart::Series series, std::size_t index, Qt::KeyboardModifiers modifiers);
    void showRun();

    Job& job_;
    rvx::UserPort& port_;
    MergeChart* chart4_;
    SelectedRunChart* chart5_;
};

}  // namespace veltrix
