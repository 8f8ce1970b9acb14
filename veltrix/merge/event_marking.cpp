/*
 * Asks the user to confirm a point picked on a gauge series, then records its sample index as the
 * event mark of that series' clock. markEvent checks the index against the series' data set, which
 * comes from dataSetOf. It then asks the question that eventQuestion builds from labelsOf and
 * dataSetOf, and on Yes writes job.eventMarks. Pressure and gauge temperature share SelPressure,
 * CCL and RTD share SelCCL, and spinner has SelSpinner. With rvxLoaded set, the other marks also
 * take the index wherever their data set has the same point count.
 */
#include "veltrix/merge/event_marking.h"

#include <string>

#include "common/date_format.h"
#include "common/number_format.h"
#include "common/text_catalogue.h"
#include "veltrix/data/job.h"

namespace veltrix {
namespace {

// Looks the English text up in the "Merge" context of the text catalogue, so labels and questions
// appear translated.
std::string text(const char* english) {
    return rvx::trText("Merge", english);
}

struct EventLabels {
    const char* time;
    const char* value;
};

// Each label pair is padded so the colons line up in the question: "Time    :" and "Pressure:" are
// both nine characters. An enum value outside the cases gets empty labels.
EventLabels labelsOf(GaugeSeries series) {
    switch (series) {
        case GaugeSeries::Pressure_m:
            return {"Time    :", "Pressure:"};
        case GaugeSeries::Temp_m:
            return {"Time :", "Temp :"};
        case GaugeSeries::CCL_m:
            return {"Time :", "CCL  :"};
        case GaugeSeries::RTD_m:
            return {"Time :", "RTD  :"};
        case GaugeSeries::Spinner_m:
            return {"Time   :", "Spinner:"};
    }
    return {"", ""};
}

// RTD reads the BHT set. Spinner_m, and any value outside the cases, falls through to the Spinner
// set.
const DataSet& dataSetOf(const Job& job, GaugeSeries series) {
    switch (series) {
        case GaugeSeries::Pressure_m:
            return job.data.Pressure;
        case GaugeSeries::Temp_m:
            return job.data.Temperature;
        case GaugeSeries::CCL_m:
            return job.data.CCL;
        case GaugeSeries::RTD_m:
            return job.data.BHT;
        case GaugeSeries::Spinner_m:
            break;
    }
    return job.data.Spinner;
}

// Four lines: the title, the point's time as hh:nn:ss, its value with two decimals in the job's
// separators, and the question. The index must already lie inside the series.
std::string eventQuestion(const Job& job, GaugeSeries series, std::size_t index) {
    const DataSet& set = dataSetOf(job, series);
    const EventLabels labels = labelsOf(series);
    const rvx::FormatSettings& locale = job.locale;
    return text("Selecting Event") + "\n" + text(labels.time) +
           rvx::formatDateTime(" hh:nn:ss", set.x(index), locale) + "\n" + text(labels.value) +
           rvx::formatFixed(set.y(index), 2, locale.decimalSeparator, locale.thousandSeparator) +
           "\n" + text("Do you want to mark this point ?");
}

}  // namespace

bool markEvent(Job& job, GaugeSeries series, std::size_t index, rvx::UserPort& port) {
    const std::size_t count = dataSetOf(job, series).size();
    // An index past the series is refused before anything is asked, so eventQuestion never reads
    // outside the set.
    if (index >= count) return false;
    if (!port.askYesNo(eventQuestion(job, series, index))) return false;

    const int mark = static_cast<int>(index);
    const bool pressure = series == GaugeSeries::Pressure_m || series == GaugeSeries::Temp_m;
    const bool ccl = series == GaugeSeries::CCL_m || series == GaugeSeries::RTD_m;
    EventMarks& marks = job.eventMarks;
    (pressure ? marks.SelPressure : ccl ? marks.SelCCL : marks.SelSpinner) = mark;
    if (!job.flags.rvxLoaded) return true;
    // One clock in one file: the same index is the same moment wherever the counts agree.
    const JobDataSets& sets = job.data;
    // Example: CCL marked at 120 with Pressure and CCL both holding 500 points, so SelPressure
    // becomes 120 too. A Spinner set of 480 points keeps its own mark. The series' own group is
    // skipped because it was set above.
    if (!pressure && sets.Pressure.size() == count) marks.SelPressure = mark;
    if (!ccl && sets.CCL.size() == count) marks.SelCCL = mark;
    if (series != GaugeSeries::Spinner_m && sets.Spinner.size() == count) marks.SelSpinner = mark;
    return true;
}

}  // namespace veltrix
