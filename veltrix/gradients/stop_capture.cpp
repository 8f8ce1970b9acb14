/*
 * Turns a sample on the pressure chart into a gradient stop. stopSampleAt picks the sample.
 * captureStop rejects a repeat or a 51st stop, builds the stop's texts once and asks the person.
 * On Yes, addStop writes those same texts to the table row, the list, the index array and the job
 * log, then advances nextStop.
 */
#include "veltrix/gradients/stop_capture.h"

#include <string>

#include "common/date_format.h"
#include "common/number_format.h"
#include "common/text_catalogue.h"
#include "veltrix/data/nearest_point.h"
#include "veltrix/data/time_lookup.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "Gradients";
// The system beep.
constexpr int kBeep = 0;

// The texts a stop writes into its row, its list entry and the job log.
struct StopTexts {
    rvx::DateTime time = 0;
    std::string depth;
    std::string pressure;
    std::string temperature;
};

// A sample past the end of the set gives an empty text, as when temperature is shorter than
// pressure.
std::string valueText(const DataSet& set, std::size_t sample, char decimalSeparator) {
    return sample < set.size() ? rvx::formatFixed(set.y(sample), 2, decimalSeparator)
                               : std::string();
}

StopTexts stopTexts(const Job& job, std::size_t sample) {
    const JobDataSets& data = job.data;
    const char separator = job.locale.decimalSeparator;
    StopTexts texts;
    // Past the pressure data the time is read from temperature, which assumes the sample lies
    // inside the temperature data, as stopSampleAt's fallback gives.
    texts.time =
        sample < data.Pressure.size() ? data.Pressure.x(sample) : data.Temperature.x(sample);
    // Without a merge the depth is a blank, so the row still counts as captured.
    texts.depth = " ";
    if (job.flags.merged) {
        // Takes the first depth sample at or after the stop time. When there is none, the blank
        // stays.
        if (const auto depth = indexAtOrAfterTime(data.Depth, texts.time)) {
            texts.depth = rvx::formatFixed(data.Depth.y(*depth), 2, separator);
        }
    }
    texts.pressure = valueText(data.Pressure, sample, separator);
    texts.temperature = valueText(data.Temperature, sample, separator);
    return texts;
}

// "Stop #3 =1234.56psi, 85.20degC"
std::string stopDescription(int stop, const StopTexts& texts, const JobUnits& units) {
    return "Stop #" + std::to_string(stop) + " =" + texts.pressure + units.pressure + ", " +
           texts.temperature + units.temperature;
}

void logStop(JobLog& log, int stop, const StopTexts& texts, const rvx::FormatSettings& locale) {
    // Fills the first row with an empty time, then adds a row, so an empty row remains for the
    // next stop. A log without an empty row records nothing.
    for (int row = 0; row < log.rowCount(); ++row) {
        if (!log.cell(row, JobLog::TimeColumn).empty()) continue;
        log.setCell(row, JobLog::TimeColumn,
                    rvx::formatDateTime("mm/dd/yy hh:mm:ss", texts.time, locale));
        log.setCell(row, JobLog::DepthColumn, texts.depth);
        log.setCell(row, JobLog::PressureColumn, texts.pressure);
        log.setCell(row, JobLog::TemperatureColumn, texts.temperature);
        log.setCell(row, JobLog::CommentsColumn, "Stop #" + std::to_string(stop));
        log.addRow();
        return;
    }
}

void addStop(StopGradients& gradients, JobLog& log, const Job& job, std::size_t sample,
             const StopTexts& texts) {
    // Stop k goes to table row k - 1 and index slot k - 1, so the third stop uses row 2 and
    // indices[2].
    const int stop = gradients.stops.nextStop;
    const int row = stop - 1;
    gradients.tabShown = true;
    GradientTable& table = gradients.table;
    // The table starts with 49 rows, so stop 50 needs row 49 added. setRowCount numbers the new
    // row.
    if (table.rowCount() <= row) table.setRowCount(row + 1);
    table.setCell(row, GradientTable::DepthColumn, texts.depth);
    table.setCell(row, GradientTable::PressureColumn, texts.pressure);
    table.setCell(row, GradientTable::TemperatureColumn, texts.temperature);
    gradients.stops.entries.push_back(stopDescription(stop, texts, job.units));
    gradients.stops.indices[static_cast<std::size_t>(row)] = sample;
    logStop(log, stop, texts, job.locale);
    // Incremented last, so stopDescription and logStop above both use the stop's own number.
    ++gradients.stops.nextStop;
}

bool repeatsPreviousStop(const StopList& stops, std::size_t sample) {
    // Compares against the slot of the stop captured last. There is none while nextStop is 1, and
    // the bounds keep the index inside the array.
    const int previous = stops.nextStop - 1;
    return previous >= 1 && previous <= kMaxStops &&
           stops.indices[static_cast<std::size_t>(previous - 1)] == sample;
}

// The sample before the first one at or after `time`, never before the first sample.
std::optional<std::size_t> sampleBefore(const DataSet& set, rvx::DateTime time) {
    // A result equal to the size counts as none. Example: times {10, 20, 30} at time 25 give found
    // 2 and sample 1; time 5 gives found 0 and sample 0.
    const std::size_t found = firstAtOrAfter(set.xs(), time, false);
    if (found == set.size()) return std::nullopt;
    return found == 0 ? 0 : found - 1;
}

}  // namespace

std::optional<std::size_t> stopSampleAt(const Job& job, rvx::DateTime time) {
    if (const auto sample = sampleBefore(job.data.Pressure, time)) return sample;
    return sampleBefore(job.data.Temperature, time);
}

bool captureStop(StopGradients& gradients, JobLog& log, const Job& job, std::size_t sample,
                 rvx::UserPort& port) {
    // Checked before the limit, so repeating the last sample once 50 stops are full returns
    // without a warning.
    if (repeatsPreviousStop(gradients.stops, sample)) return false;
    if (gradients.stops.nextStop > kMaxStops) {
        port.showWarning(
            rvx::trText(kContext, "A job keeps at most 50 stops: this stop was not added."));
        return false;
    }
    const StopTexts texts = stopTexts(job, sample);
    // The question shows the number the stop would get. On No, nextStop stays the same.
    const bool yes =
        port.askYesNo(stopDescription(gradients.stops.nextStop, texts, job.units) + "\n\n" +
                      rvx::trText(kContext, "Do you want Add those values ?"));
    if (yes) addStop(gradients, log, job, sample, texts);
    // Beeps on Yes and on No, but not on the two refusals above.
    port.playSound(kBeep);
    return yes;
}

}  // namespace veltrix
