#pragma once

#include <filesystem>

#include "common/user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/readers/gauge_file_read.h"
#include "veltrix/readers/load_outcome.h"

namespace veltrix {

struct GaugeLoad {
    LoadOutcome outcome = LoadOutcome::Refused;
    // What was read (start, units, data sets), for the windows' titles and rows; empty when
    // refused or not found.
    GaugeFileRead read;
};

// Title and filters of the open dialog of the kind (Pressure, Ccl, Spinner or Rvx).
rvx::FileChoice gaugeFileChoice(DataKind kind);

// The stored name of the file a kind was read from.
const std::string& fileNameOf(const JobFileNames& files, DataKind kind);
std::string& fileNameOf(JobFileNames& files, DataKind kind);

// Loads a pressure, CCL/RTD, spinner or RVX file into the job: the load-once rule, the busy state
// and every message through the port. A file read to its end (a pressure file also when a value
// stopped it) sets the start times, point counts and flags, adds its tools to the tool string
// unless a project is being opened, and an RVX file raises the RVX-loaded flag. A file stopped
// by a line keeps the points before it without those finishing steps. Well information rows,
// the job log row and chart titles are the windows' part (see gauge_report_rows.h).
GaugeLoad loadGaugeFile(Job& job, rvx::UserPort& port, DataKind kind,
                        const std::filesystem::path& path);

// The reader commands: the load-once rule, then the file named by the project being opened or
// chosen in the open dialog, then loadGaugeFile.
GaugeLoad openGaugeFile(Job& job, rvx::UserPort& port, DataKind kind);

}  // namespace veltrix
