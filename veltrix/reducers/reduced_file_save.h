#pragma once

#include "common/user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/reducers/plot_copy.h"
#include "veltrix/reducers/reducer_kind.h"

namespace veltrix {

// "&Save": the save dialog with the reducer's filter, extension and proposed name in the data
// folder; a chosen file that exists is replaced after "Do you really want to overwrite NAME?", or
// on No first moved aside to NAME.BAK ("Unable to create backup file." stops the save when that
// fails). The file is written through a temporary file. Every failure is shown; answers whether
// the file was written.
bool saveReducedPlot(const Job& job, ReducerKind kind, const PlotCopy& copy, rvx::UserPort& port);

}  // namespace veltrix
