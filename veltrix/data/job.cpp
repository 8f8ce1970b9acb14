/*
 * Implements the job's queries and resets, and the load-once and Clear prompts. holdsDataOf
 * decides per data kind whether a second load must be refused. admitLoad turns that answer into a
 * warning through the UserPort, and clearJob asks for confirmation before calling Job::clear.
 */
#include "veltrix/data/job.h"

#include "common/text_catalogue.h"

namespace veltrix {

bool Job::holdsDataOf(DataKind kind) const {
    switch (kind) {
        case DataKind::Depth:
            return !data.Depth.empty();
        case DataKind::Pressure:
            // Points in either pressure or temperature count, so a file that filled only one of
            // them still blocks another pressure load.
            return !data.Pressure.empty() || !data.Temperature.empty();
        case DataKind::Ccl:
            return !data.CCL.empty() || !data.BHT.empty();
        case DataKind::Spinner:
            return !data.Spinner.empty();
        case DataKind::Rvx:
            // RVX counts as loaded when any gauge kind is, so it is refused after a separate
            // pressure, CCL or spinner load.
            return holdsDataOf(DataKind::Pressure) || holdsDataOf(DataKind::Ccl) ||
                   holdsDataOf(DataKind::Spinner);
    }
    // Reached only for a value outside the enum.
    return false;
}

std::string datePattern(DateOrder order, char dateSeparator) {
    const std::string sep(1, dateSeparator);
    switch (order) {
        case DateOrder::YearMonthDay:
            return "yyyy" + sep + "mm" + sep + "dd";
        case DateOrder::MonthDayYear:
            return "mm" + sep + "dd" + sep + "yyyy";
        case DateOrder::DayMonthYear:
            return "dd" + sep + "mm" + sep + "yyyy";
    }
    return {};
}

std::string Job::dateFormatPattern() const {
    return datePattern(dateOrder, locale.dateSeparator);
}

JobUnits unitTexts(DepthUnitSystem system) {
    JobUnits units;
    // Only Meters changes anything; Feet keeps the JobUnits defaults " ft", "ft/min" and "lb/ft".
    if (system == DepthUnitSystem::Meters) {
        units.depth = " m";
        units.speed = "m/min";
        units.tension = "lb/m";
    }
    return units;
}

// Only the three depth texts are copied, so the pressure, temperature, RTD and spinner units read
// from files stay.
void Job::setDepthUnits(DepthUnitSystem system) {
    const JobUnits texts = unitTexts(system);
    units.depth = texts.depth;
    units.speed = texts.speed;
    units.tension = texts.tension;
}

void Job::clear() {
    data = {};
    counts = {};
    starts = {};
    files = {};
    units.pressure.clear();
    units.temperature.clear();
    units.rtd.clear();
    units.spinner.clear();
    trackerSerial.clear();
    toolString.reset();
    depthTiePoint = 0;
    cclTiePoint = 0;
    selection = {};
    eventMarks = {};
    mergeRun = {};
    syncPoints.clear();
    flags = {};
}

bool admitLoad(const Job& job, DataKind kind, rvx::UserPort& port) {
    // A kind without data passes silently; the warning appears only on refusal.
    if (!job.holdsDataOf(kind)) return true;
    port.showWarning(
        rvx::trText("Job", "You must Clear all previously opened files before opening a new one."));
    return false;
}

bool clearJob(Job& job, rvx::UserPort& port) {
    // Any answer other than Yes leaves the job untouched.
    if (!port.askYesNo(rvx::trText("Job", "Do you really want to Close all open Graphs?"))) {
        return false;
    }
    job.clear();
    return true;
}

}  // namespace veltrix
