#pragma once

#include <array>
#include <optional>
#include <string>

#include "veltrix/data/job.h"
#include "veltrix/readers/gauge_file_load.h"
#include "veltrix/readers/well_info_changes.h"

namespace veltrix {

// The well information rows of a gauge or RVX load: the file row ("Pressure File", "CCL File",
// "Spinner File", "RVX File") once the file was opened, the start-time row ("Pressure Start
// Time", ...) and the test date after a finished load; none while a project is being opened.
// Texts use the job's locale.
WellInfoChanges gaugeWellInfoChanges(const GaugeLoad& load, const Job& job);

// Time, depth, pressure, temperature and comment of a job log row.
using JobLogCells = std::array<std::string, 5>;

// What a finished pressure or RVX load writes into row 1 of the job log before the log grows by
// one row: the start as "mm/dd/yy hh:mm:ss", depth "0", the first pressure and temperature with
// thousands separators and 3 decimals, and "Gauge Start Time". A reading the file does not carry
// is "0" after an RVX file and left empty after a pressure file. Nothing for other loads.
std::optional<JobLogCells> gaugeStartLogRow(const GaugeLoad& load, const Job& job);

}  // namespace veltrix
