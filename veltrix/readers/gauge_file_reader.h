#pragma once

#include <filesystem>

#include "common/result.h"
#include "veltrix/readers/gauge_file_read.h"

namespace veltrix {

// Reads a pressure, CCL/RTD, spinner or RVX file (kind Pressure, Ccl, Spinner or Rvx) into
// data sets; fails only when the file cannot be opened. A file whose content cannot be read
// to its end is a read with a stop, keeping the points before it.
rvx::Result<GaugeFileRead> readGaugeFile(DataKind kind, const std::filesystem::path& path,
                                         const GaugeReadContext& context);

}  // namespace veltrix
