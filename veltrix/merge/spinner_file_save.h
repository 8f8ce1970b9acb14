#pragma once

#include <string>

#include "common/result.h"
#include "veltrix/data/job.h"

namespace veltrix {

// The job's spinner data in the spinner file layout the spinner reader reads: the start line, the
// file name, an empty serial number, the column titles, the units "(Hours)" and "(rev/sec)", then
// one line per point with the hours since the start (6 decimals, 10 wide) and the rate (3
// decimals, 12 wide), numbers with the locale decimal separator.
std::string spinnerFileText(const Job& job, const std::string& fileName);

// "Save Modifications to File": the spinner file is first moved aside to its ".BAK" beside it
// ("Unable to create backup file." leaves it untouched), then the new text is written through a
// temporary file in the same folder. A failed write puts the backup back in place.
rvx::Status saveSpinnerModifications(const Job& job);

}  // namespace veltrix
