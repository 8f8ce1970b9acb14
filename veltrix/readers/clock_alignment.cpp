/*
 * Lets the person realign the start times of depth and gauge data. Starts are shown as box texts
 * in the locale's numeric date order. applyStartTimes parses each changed box, shifts that kind's
 * time columns by the difference, stores the new start and rewrites the start once in each source
 * file. When an RVX file fed several gauge kinds, one changed box is first copied to the others so
 * they move together. Tie points marked on the depth and CCL/BHT data give a recommended depth
 * start.
 */
#include "veltrix/readers/clock_alignment.h"

#include <cmath>
#include <set>

#include "common/date_format.h"
#include "common/date_parse.h"
#include "common/text_catalogue.h"
#include "veltrix/readers/start_time_rewrite.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "StartTimes";
// Two starts closer than a millisecond are the same start.
constexpr double kSameStart = 0.001 / 86400.0;

std::string tr(const char* english) {
    return rvx::trText(kContext, english);
}

// The boxes write the date with numbers in the locale's order (a locale's short form may name
// the month, which does not read back) and the time to the second.
rvx::FormatSettings boxSettings(const rvx::FormatSettings& locale) {
    // Only the short date pattern is replaced; it keeps the locale's day, month and year order,
    // written as numbers with the locale's separator.
    rvx::FormatSettings settings = locale;
    settings.shortDateFormat =
        datePattern(rvx::dateOrderOf(locale.shortDateFormat), locale.dateSeparator);
    return settings;
}

StartTimeGroup groupOf(rvx::DateTime start, const std::string& fileName,
                       const rvx::FormatSettings& locale) {
    // A start of 0 gives an empty group, with no box text and no file name.
    if (start == 0) return {};
    return {startBoxText(start, locale), fileName};
}

// The file a gauge kind was read from: its own, or the RVX file that filled it.
const std::string& gaugeFileOf(const std::string& own, const JobFileNames& files) {
    return own.empty() ? files.rvx : own;
}

// One kind of data as the form and "&Ok" see it.
struct KindClock {
    DataKind kind;
    StartTimeGroup* box;
    rvx::DateTime* current;
    std::vector<const DataSet*> sets;
};

// A box counts as coming from the RVX file only when it holds a start and names the job's RVX
// file; an empty RVX name never matches.
bool fromRvxFile(const StartTimeGroup& box, const Job& job) {
    return !box.start.empty() && !job.files.rvx.empty() && box.fileName == job.files.rvx;
}

// Whether the box holds another start than the current one, as the form would show it. A text
// that is not a date-time counts as changed: applying it reports the error.
bool boxChanged(const StartTimeGroup& box, rvx::DateTime current,
                const rvx::FormatSettings& locale) {
    // An empty box is never a change, so kinds without data are skipped.
    if (box.start.empty()) return false;
    const rvx::Result<rvx::DateTime> typed = parseStartBox(box.start, locale);
    if (!typed) return true;
    // The current start goes through the box text and back, so it is compared at the precision the
    // box shows. A current start with a fraction of a second equals a box showing the same second.
    const rvx::Result<rvx::DateTime> shown = parseStartBox(startBoxText(current, locale), locale);
    return !shown || std::abs(*typed - *shown) >= kSameStart;
}

// With one clock for the gauge data of an RVX file, the first changed gauge box is copied into
// the others that came from that file.
void linkRvxClocks(std::vector<KindClock>& gauges, const Job& job) {
    // Only the first changed RVX box is copied, and the other RVX boxes are overwritten with its
    // text, even ones the person also changed.
    for (const KindClock& changed : gauges) {
        if (!fromRvxFile(*changed.box, job)) continue;
        if (!boxChanged(*changed.box, *changed.current, job.locale)) continue;
        for (KindClock& other : gauges) {
            if (&other != &changed && fromRvxFile(*other.box, job)) {
                other.box->start = changed.box->start;
            }
        }
        return;
    }
}

// Several data sets can share one time column. The set makes each column shift only once, across
// kinds as well.
void shiftTimes(const std::vector<const DataSet*>& sets, double delta,
                std::set<const Column*>& shifted) {
    for (const DataSet* set : sets) {
        const ColumnPtr& times = set->xColumn();
        if (shifted.insert(times.get()).second) times->shift(delta);
    }
}

DataKind fileKindOf(const KindClock& clock, const Job& job) {
    // A gauge kind whose box names the RVX file has its start written in the RVX file's form.
    // Depth keeps its own kind.
    return clock.kind != DataKind::Depth && clock.box->fileName == job.files.rvx ? DataKind::Rvx
                                                                                 : clock.kind;
}

}  // namespace

std::string startBoxText(rvx::DateTime start, const rvx::FormatSettings& locale) {
    return rvx::formatDateTime("ddddd hh:nn:ss", start, boxSettings(locale));
}

rvx::Result<rvx::DateTime> parseStartBox(std::string_view text, const rvx::FormatSettings& locale) {
    return rvx::parseDateTime(text, boxSettings(locale));
}

StartTimeBoxes startTimeBoxesOf(const Job& job) {
    const JobStartTimes& starts = job.starts;
    const JobFileNames& files = job.files;
    return {groupOf(starts.depthCurrent, files.depth, job.locale),
            groupOf(starts.pressureCurrent, gaugeFileOf(files.pressure, files), job.locale),
            groupOf(starts.ccl, gaugeFileOf(files.ccl, files), job.locale),
            groupOf(starts.spinner, gaugeFileOf(files.spinner, files), job.locale)};
}

std::optional<rvx::DateTime> recommendedDepthStart(const Job& job) {
    const JobDataSets& sets = job.data;
    const std::size_t depthIndex = job.depthTiePoint;
    const std::size_t cclIndex = job.cclTiePoint;
    // An index of 0 counts as no depth tie point marked.
    if (depthIndex == 0 || depthIndex >= sets.Depth.size()) return std::nullopt;
    // CCL is used when the CCL index falls inside it, otherwise BHT, as in files without a CCL
    // column.
    const DataSet& event = cclIndex < sets.CCL.size() ? sets.CCL : sets.BHT;
    const rvx::DateTime depthStart = job.starts.depthCurrent;
    if (cclIndex >= event.size() || depthStart == 0) return std::nullopt;
    // The depth start moves by the time gap between the two points. For example, with the CCL
    // event at x = 0.5 and the depth point at 0.4, it moves 0.1 later.
    return depthStart + (event.x(cclIndex) - sets.Depth.x(depthIndex));
}

StartTimesApplied applyStartTimes(Job& job, StartTimeBoxes boxes, rvx::UserPort& port) {
    JobDataSets& sets = job.data;
    JobStartTimes& starts = job.starts;
    std::vector<KindClock> clocks{
        {DataKind::Depth,
         &boxes.depth,
         &starts.depthCurrent,
         {&sets.Depth, &sets.Speed_b, &sets.Tension_b}},
        {DataKind::Pressure,
         &boxes.pressure,
         &starts.pressureCurrent,
         {&sets.Pressure, &sets.Temperature}},
        {DataKind::Ccl, &boxes.ccl, &starts.ccl, {&sets.CCL, &sets.BHT}},
        {DataKind::Spinner, &boxes.spinner, &starts.spinner, {&sets.Spinner}}};
    if (job.flags.rvxLoaded) {
        // Depth comes first in clocks, so the gauges are the other three.
        std::vector<KindClock> gauges(clocks.begin() + 1, clocks.end());
        linkRvxClocks(gauges, job);
    }

    StartTimesApplied applied;
    std::set<const Column*> shiftedColumns;
    std::set<std::string> rewrittenFiles;
    for (const KindClock& clock : clocks) {
        if (!boxChanged(*clock.box, *clock.current, job.locale)) continue;
        const rvx::Result<rvx::DateTime> start = parseStartBox(clock.box->start, job.locale);
        if (!start) {
            port.showError(start.error().message);
            // A box that does not parse stops the work at once. Earlier kinds stay shifted and
            // listed in applied; later kinds are untouched.
            return applied;
        }
        // The delta is the new start minus the current one, so the columns move by exactly as much
        // as the start.
        shiftTimes(clock.sets, *start - *clock.current, shiftedColumns);
        *clock.current = *start;
        applied.shifted.push_back(clock.kind);
        const std::string& fileName = clock.box->fileName;
        // A file shared by several kinds is rewritten only for the first of them, with that kind's
        // start.
        if (fileName.empty() || !rewrittenFiles.insert(fileName).second) continue;
        const DataKind fileKind = fileKindOf(clock, job);
        const std::string text =
            startTextForFile(*start, fileDateOrder(fileKind, fileName, job.dateOrder), job.locale);
        const rvx::Status written = rewriteStartTime(fileName, text);
        // A failed rewrite keeps the shifted data; the failure is shown and recorded with ok set
        // to false.
        if (!written) {
            port.showError(tr("The data was moved to the new start, but the file keeps its old "
                              "start:") +
                           "\n" + written.error().message);
        }
        applied.rewrites.push_back({fileName, clock.box->start, written.ok()});
    }
    return applied;
}

bool markDepthTiePoint(Job& job, std::size_t index, rvx::UserPort& port) {
    const std::string question = tr("Selecting Time:") +
                                 startBoxText(job.data.Depth.x(index), job.locale) + "\n" +
                                 tr("Do you want to mark this point ?");
    if (!port.askYesNo(question)) return false;
    // Marking moves no data; recommendedDepthStart reads this index together with cclTiePoint.
    job.depthTiePoint = index;
    return true;
}

bool markCclTiePoint(Job& job, std::size_t index, bool onBht, rvx::UserPort& port) {
    const DataSet& set = onBht ? job.data.BHT : job.data.CCL;
    // The CCL question shows only the time of day, while the depth question also shows the date.
    const std::string question = tr("Selecting Time:") +
                                 rvx::formatDateTime(" hh:nn:ss", set.x(index), job.locale) + "\n" +
                                 tr("Do you want to mark this point ?");
    if (!port.askYesNo(question)) return false;
    job.cclTiePoint = index;
    return true;
}

}  // namespace veltrix
