#pragma once

#include <filesystem>
#include <string>

#include "common/date_time.h"
#include "common/format_settings.h"
#include "common/result.h"
#include "veltrix/data/job.h"
#include "veltrix/reducers/plot_copy.h"
#include "veltrix/reducers/reducer_kind.h"

namespace veltrix {

// What a reduced file states besides its points.
struct ReducedFileHeader {
    // The start the hours of the rows count from: the start of the kind's data.
    rvx::DateTime start = 0;
    // The full path of the file being written (the pressure and CCL layouts name it).
    std::string path;
    rvx::FormatSettings locale;
    // The job's date format pattern, the one the gauge readers parse starts with.
    std::string datePattern = "yyyy/mm/dd";
    std::string depthUnit = " ft";
    std::string pressureUnit;
    std::string temperatureUnit;
    std::string rtdUnit;
    // The CCL reader multiplies every count by the gain; the file holds the counts before it.
    double cclGain = kDefaultCclGain;
};

ReducedFileHeader reducedFileHeaderOf(const Job& job, ReducerKind kind, std::string path);

// The reduced copy as a file its own reader loads again, one row per point of the copy, times in
// hours (5 decimals) since the stated start, values with 3 decimals, right-aligned columns:
// * depth: a ".dep" depth file (start on line 2 in year-month-day order, units on line 6);
// * pressure: the gauge layout of the pressure reader, with the units of the loaded data;
// * CCL: the CCL/RTD layout of that reader, counts before the CCL gain and the RTD temperature.
// A reading a row lacks (a series shorter than the row series) is written as -999.25.
std::string reducedFileText(ReducerKind kind, const PlotCopy& copy,
                            const ReducedFileHeader& header);

// Writes the text through a temporary file renamed into place.
rvx::Status writeReducedFile(ReducerKind kind, const PlotCopy& copy,
                             const ReducedFileHeader& header);

}  // namespace veltrix
