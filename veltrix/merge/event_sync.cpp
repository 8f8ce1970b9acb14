#include "veltrix/merge/event_sync.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/text_catalogue.h"
#include "veltrix/data/job.h"
#include "veltrix/data/nearest_point.h"

namespace veltrix {
namespace {

std::string text(const char* english) {
    return rvx::trText("Merge", english);
}

// One gauge clock to correct: the series whose event is marked and the series read by the same
// gauge, which moves with it.
struct GaugeClock {
    const DataSet& series;
    const DataSet* companion;
    int mark;
    const char* name;
};

struct Stretch {
    std::size_t first;  // i
    std::size_t event;  // b
    double gain;        // g
    double shift;       // f: how far the event moved back
};

// x(h) := x(i) + (x(h) - x(i)) * g for h from i to b, then x := x - f after b; indices past the
// end of the series (a companion may be shorter) are left out.
void applyStretch(const DataSet& set, const Stretch& stretch) {
    Column& times = *set.xColumn();
    const std::size_t count = set.size();
    if (stretch.first >= count) return;
    const double origin = times[stretch.first];
    const std::size_t last = std::min(stretch.event, count - 1);
    for (std::size_t h = stretch.first; h <= last; ++h) {
        times.set(h, origin + (times[h] - origin) * stretch.gain);
    }
    for (std::size_t h = stretch.event + 1; h < count; ++h) {
        times.set(h, times[h] - stretch.shift);
    }
}

void syncClock(const GaugeClock& clock, rvx::DateTime t1, rvx::DateTime t2, rvx::UserPort& port) {
    const DataSet& set = clock.series;
    if (clock.mark < 0 || static_cast<std::size_t>(clock.mark) >= set.size()) return;
    const auto event = static_cast<std::size_t>(clock.mark);
    const std::size_t first = std::min(firstAtOrAfter(set.xs(), t1, false), set.size() - 1);
    const double span = set.x(event) - set.x(first);
    // Without time between the run's first sample and the event there is no stretch to find.
    if (!(span > 0)) {
        port.showWarning(text("The ") + text(clock.name) +
                         text(" event is not after the first sample of the run: its clock was "
                              "left unchanged."));
        return;
    }
    const double gain = (t2 - t1) / span;
    const Stretch stretch{first, event, gain, span - span * gain};
    applyStretch(set, stretch);
    // A companion sharing the series' own clock has just been moved with it.
    if (clock.companion && clock.companion->xColumn() != set.xColumn()) {
        applyStretch(*clock.companion, stretch);
    }
}

bool runPointsInDepth(const Job& job) {
    const auto inDepth = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < job.data.Depth.size();
    };
    return inDepth(job.selection.SelRunXY1) && inDepth(job.selection.SelRunXY2);
}

}  // namespace

bool syncEvents(Job& job, rvx::UserPort& port) {
    const BusyState busy(port);
    if (!job.flags.merged || !job.selection.runDefined()) return false;
    if (!runPointsInDepth(job)) {
        port.showError(text("The selected run lies outside the depth data."));
        return false;
    }
    const DataSet& depth = job.data.Depth;
    const rvx::DateTime t1 = depth.x(static_cast<std::size_t>(job.selection.SelRunXY1));
    const rvx::DateTime t2 = depth.x(static_cast<std::size_t>(job.selection.SelRunXY2));
    const EventMarks& marks = job.eventMarks;
    const JobDataSets& sets = job.data;
    // In the merge chart's series order; a series synchronised again as its companion's event
    // finds a gain of 1 and no shift.
    const std::array<GaugeClock, 5> clocks{{
        {sets.Pressure, &sets.Temperature, marks.SelPressure, "Pressure"},
        {sets.Temperature, nullptr, marks.SelPressure, "Temp"},
        {sets.CCL, &sets.BHT, marks.SelCCL, "CCL"},
        {sets.BHT, nullptr, marks.SelCCL, "RTD"},
        {sets.Spinner, nullptr, marks.SelSpinner, "Spinner"},
    }};
    for (const GaugeClock& clock : clocks) syncClock(clock, t1, t2, port);
    job.syncPoints.push_back({job.selection.SelRunXY1, job.selection.SelRunXY2, marks.SelPressure,
                              marks.SelCCL, marks.SelSpinner});
    return true;
}

void replaySyncPoints(Job& job, const std::vector<SyncPoint>& points, rvx::UserPort& port) {
    const MergeSelection kept = job.selection;
    job.syncPoints.clear();
    for (const SyncPoint& point : points) {
        job.selection.SelRunXY1 = point.SelRunXY1;
        job.selection.SelRunXY2 = point.SelRunXY2;
        job.selection.state = MergeSelection::kRunDefined;
        job.eventMarks = {point.SelPressure, point.SelCCL, point.SelSpinner};
        syncEvents(job, port);
    }
    job.eventMarks = {};
    job.selection = kept;
}

}  // namespace veltrix
