#pragma once

#include <filesystem>
#include <vector>

#include "common/result.h"
#include "veltrix/data/job.h"
#include "veltrix/gradients/stop_gradients.h"
#include "veltrix/merge/run_curves.h"
#include "veltrix/report/chart_pictures.h"

namespace veltrix {

// The report's chart pictures of a job opened without its window: each chart is made as the
// window makes it, shows the job and is saved under its fixed name in the folder. The selected
// run shows the given curves. A picture whose chart this program cannot draw fails, naming it.
rvx::Status saveJobChartPictures(const Job& job, const StopGradients& gradients,
                                 const RunCurves& runCurves,
                                 const std::vector<ChartPictureNumber>& numbers,
                                 const std::filesystem::path& folder);

}  // namespace veltrix
