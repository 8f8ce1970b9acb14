#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "common/user_port.h"
#include "veltrix/data/job.h"

namespace veltrix {

// One group of the Start Times form: the start as the person edits it and the file it belongs to.
struct StartTimeGroup {
    std::string start;
    std::string fileName;
};

// The four groups of the Start Times form.
struct StartTimeBoxes {
    StartTimeGroup depth;
    StartTimeGroup pressure;
    StartTimeGroup ccl;
    StartTimeGroup spinner;
};

// What the readers leave in the form: each kind's current start in the locale's date-time form
// and the file it came from (the RVX file for the three gauge groups after an RVX load); both
// empty for a kind whose data has no start yet.
StartTimeBoxes startTimeBoxesOf(const Job& job);

// A start as the form shows it (the date with numbers in the locale's order, the time to the
// second), and read back from what the person typed.
std::string startBoxText(rvx::DateTime start, const rvx::FormatSettings& locale);
rvx::Result<rvx::DateTime> parseStartBox(std::string_view text, const rvx::FormatSettings& locale);

// The depth start that makes the two tie points coincide: the depth current start plus the time
// of the CCL tie point's point (on `BHT` when `CCL` has no point of that index) minus the time of
// the depth tie point's point. Taken from the start the depth times were made from, not from the
// box, so that the proposal stays put while the box is edited or takes it. Nothing without both
// tie points or a depth start.
std::optional<rvx::DateTime> recommendedDepthStart(const Job& job);

// A start written back into a data file.
struct StartRewrite {
    std::string fileName;
    // The start as the person typed it (the well information shows it so).
    std::string startBox;
    bool written = false;
};

struct StartTimesApplied {
    // The kinds whose times moved, in the order depth, pressure, CCL, spinner.
    std::vector<DataKind> shifted;
    std::vector<StartRewrite> rewrites;
};

// "&Ok" of the Start Times form. With the RVX-loaded flag the three gauge boxes are one clock:
// the first of pressure, CCL and spinner that was changed is copied into the other two. Then each
// changed box, in the order depth, pressure, CCL, spinner, moves every time of its kind's data
// sets by the difference to the current start (a column shared by several data sets moves once),
// makes it the current start and writes it into the kind's file (after an RVX load the RVX file,
// once). A box that is not a date-time is reported and ends the command, shifts already made
// stay; a file that cannot be rewritten is reported and left as it was.
StartTimesApplied applyStartTimes(Job& job, StartTimeBoxes boxes, rvx::UserPort& port);

// Marking tie points: asks "Selecting Time:" with the point's time and "Do you want to mark this
// point ?"; Yes stores the index. The depth question shows the date and time in the locale's
// form, the CCL question the time of day. Answers whether the point was marked.
bool markDepthTiePoint(Job& job, std::size_t index, rvx::UserPort& port);
bool markCclTiePoint(Job& job, std::size_t index, bool onBht, rvx::UserPort& port);

}  // namespace veltrix
