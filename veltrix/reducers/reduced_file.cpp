/*
 * Writes a reducer's thinned copy as a text file in the layout of its kind. reducedFileHeaderOf
 * gathers from the job the units, locale, date pattern, CCL gain, path and the start of the kind's
 * source file. reducedFileText picks the depth, pressure or CCL writer. Each writer writes its
 * header lines and then rowsText, which walks the copy's row series. writeReducedFile replaces the
 * file at the header's path through writeFileAtomically.
 */
#include "veltrix/reducers/reduced_file.h"

#include "common/fixed_text.h"
#include "common/text_file.h"
#include "veltrix/data/data_file_text.h"
#include "veltrix/data/merge_run.h"

namespace veltrix {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kColumn = 12;
constexpr std::size_t kLastColumn = 16;

std::string padded(std::string_view text, std::size_t width) {
    return rvx::PadC(text, width, true, ' ');
}

std::string orDefault(const std::string& unit, const char* fallback) {
    const std::string_view trimmed = rvx::trim(unit);
    return trimmed.empty() ? fallback : std::string(trimmed);
}

double valueAt(const PlotCopy& copy, std::size_t series, std::size_t row) {
    // A missing series, or one shorter than the row series, writes kNullValue for those rows, so
    // every row keeps three columns.
    if (series >= copy.series.size() || row >= copy.series[series].size()) return kNullValue;
    return copy.series[series].y[row];
}

// The rows: hours since the written start, then the columns of each listed series with their
// widths; `scale` divides the first column (the CCL gain).
std::string rowsText(const PlotCopy& copy, rvx::DateTime start, char separator,
                     std::size_t lastWidth, double firstScale) {
    const PlotSeries& rows = copy.rowSeries();
    std::string text;
    text.reserve(rows.size() * (2 * kColumn + lastWidth + 2));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The heading says hours and the difference is multiplied by 24, so a point half a day
        // after the start writes 12.00000.
        text += rightAligned((rows.x[i] - start) * 24.0, 5, kColumn, separator);
        const double first = valueAt(copy, 0, i);
        text +=
            rightAligned(first == kNullValue ? first : first / firstScale, 3, kColumn, separator);
        text += rightAligned(valueAt(copy, 1, i), 3, lastWidth, separator);
        text += kLineEnd;
    }
    return text;
}

std::string depthFileText(const PlotCopy& copy, const ReducedFileHeader& header) {
    // The same start goes into the header and the rows, so the hours count from exactly the
    // written start.
    const rvx::DateTime start = wholeSecondStart(header.start);
    std::string text = "Depth File";
    text += kLineEnd;
    // A ".dep" start is always year-month-day, whatever the job's pattern.
    text += "Start Time: " +
            fileStartText(start, header.locale,
                          std::string("yyyy") + header.locale.dateSeparator + "mm" +
                              header.locale.dateSeparator + "dd") +
            kLineEnd;
    text += kLineEnd;
    text +=
        padded("Time ", kColumn) + padded("Depth", kColumn) + padded("Speed", kColumn) + kLineEnd;
    text += kLineEnd;
    text += padded("(hours)", kColumn) +
            padded("(" + orDefault(header.depthUnit, "ft") + ")", kColumn) + kLineEnd;
    // Rows carry only series 0 and 1; a tension series, thinned alike, is not written.
    return text + rowsText(copy, start, header.locale.decimalSeparator, kColumn, 1.0);
}

// The first five lines of the gauge layouts: start, file name, serial, calibration, empty.
std::string gaugeHeadLines(rvx::DateTime start, const ReducedFileHeader& header) {
    std::string text =
        "Start of job:  " + fileStartText(start, header.locale, header.datePattern) + kLineEnd;
    text += "File name:     " + header.path + kLineEnd;
    text += std::string("Serial number: ") + kLineEnd;
    text += std::string("Calibration:   ") + kLineEnd;
    text += kLineEnd;
    return text;
}

std::string pressureFileText(const PlotCopy& copy, const ReducedFileHeader& header) {
    const rvx::DateTime start = wholeSecondStart(header.start);
    std::string text = gaugeHeadLines(start, header);
    text += padded("Time ", kColumn) + padded("Pressure", kColumn) + padded("Temperature", 17) +
            kLineEnd;
    // An empty or blank unit falls back to "psi" and "DegC".
    text += padded("(Hours)", kColumn) + padded(orDefault(header.pressureUnit, "psi"), kColumn) +
            padded(orDefault(header.temperatureUnit, "DegC"), 17) + kLineEnd;
    return text + rowsText(copy, start, header.locale.decimalSeparator, kLastColumn, 1.0);
}

std::string cclFileText(const PlotCopy& copy, const ReducedFileHeader& header) {
    const rvx::DateTime start = wholeSecondStart(header.start);
    std::string text = gaugeHeadLines(start, header);
    text +=
        padded("Time ", kColumn) + padded("CCL", kColumn) + padded("Temperature", 17) + kLineEnd;
    text += padded("(Hours)", kColumn) + padded("(counts)", kColumn) +
            padded("(" + orDefault(header.rtdUnit, "DegC") + ")", 17) + kLineEnd;
    // A zero gain is treated as 1, so the CCL column is never divided by zero.
    const double gain = header.cclGain == 0.0 ? 1.0 : header.cclGain;
    return text + rowsText(copy, start, header.locale.decimalSeparator, kLastColumn, gain);
}

}  // namespace

ReducedFileHeader reducedFileHeaderOf(const Job& job, ReducerKind kind, std::string path) {
    ReducedFileHeader header;
    header.path = std::move(path);
    header.locale = job.locale;
    header.datePattern = job.dateFormatPattern();
    header.depthUnit = job.units.depth;
    header.pressureUnit = job.units.pressure;
    header.temperatureUnit = job.units.temperature;
    header.rtdUnit = job.units.rtd;
    header.cclGain = job.cclGain;
    // The start comes from the source file of the kind, so the hours written match that file's own
    // start.
    switch (kind) {
        case ReducerKind::Depth:
            header.start = job.starts.depthFile;
            break;
        case ReducerKind::Pressure:
            header.start = job.starts.pressureFile;
            break;
        case ReducerKind::Ccl:
            header.start = job.starts.ccl;
            break;
    }
    return header;
}

std::string reducedFileText(ReducerKind kind, const PlotCopy& copy,
                            const ReducedFileHeader& header) {
    switch (kind) {
        case ReducerKind::Depth:
            return depthFileText(copy, header);
        case ReducerKind::Pressure:
            return pressureFileText(copy, header);
        case ReducerKind::Ccl:
            break;
    }
    return cclFileText(copy, header);
}

rvx::Status writeReducedFile(ReducerKind kind, const PlotCopy& copy,
                             const ReducedFileHeader& header) {
    return rvx::writeFileAtomically(header.path, reducedFileText(kind, copy, header));
}

}  // namespace veltrix
