#pragma once

#include <filesystem>

#include "common/result.h"
#include "common/user_port.h"
#include "veltrix/merge/las_document.h"

namespace veltrix {

struct Job;

// Writes the LAS file of the job's merge run through a temporary file renamed into place.
// Refuses a job without a merge run.
rvx::Status writeLasFile(const std::filesystem::path& path, const Job& job,
                         const LasSource& source);

// "Save LAS file": nothing without a merge or without records. Proposes "merged.las"; an
// existing file is replaced after "Do you really want to delete NAME?", or on No first kept as
// NAME.BAK beside it (stopping with "Unable to create backup file." when that fails). Busy while
// writing, a beep when written, every failure shown. Answers whether the file was written.
bool saveLasFile(const Job& job, const LasSource& source, rvx::UserPort& port);

}  // namespace veltrix
