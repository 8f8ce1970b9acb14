#pragma once

#include <string>

#include "veltrix/data/job.h"
#include "veltrix/merge/las_document.h"

namespace veltrix::cli {

// Writes the job's merged run as LAS and prints its record count, depth range and step; answers
// the exit status, a failure with its message when the file cannot be written.
int writeRunLas(const Job& job, const LasSource& source, const std::string& lasFile);

}  // namespace veltrix::cli
