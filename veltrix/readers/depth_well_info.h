#pragma once

#include "veltrix/data/job.h"
#include "veltrix/readers/depth_file_load.h"
#include "veltrix/readers/well_info_changes.h"

namespace veltrix {

// The rows of a load: "Depth File" once the file was opened, "Depth Start Time" after a whole
// file with a start (not while a project is being opened), and the gauge depth and tracker serial
// of a whole file. Texts use the job's locale.
WellInfoChanges depthWellInfoChanges(const DepthLoad& load, const Job& job);

}  // namespace veltrix
