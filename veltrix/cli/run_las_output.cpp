/*
 * Writes the job's merged run to a LAS file, then prints a summary to standard output. Nothing is
 * printed unless the write succeeds; a failed write gives only the failure status with its
 * message.
 */
#include "veltrix/cli/run_las_output.h"

#include <iostream>

#include "common/number_format.h"
#include "veltrix/cli/cli_commands.h"
#include "veltrix/merge/las_file.h"

namespace veltrix::cli {

int writeRunLas(const Job& job, const LasSource& source, const std::string& lasFile) {
    if (const rvx::Status written = writeLasFile(lasFile, job, source); !written) {
        return failure(written.error().message);
    }
    // Front and back are the first and last records in computed order, so with a negative step the
    // first depth is the larger one.
    const std::vector<MergeRecord>& records = job.mergeRun.records;
    std::cout << "records: " << records.size() << "\n"
              << "depths: " << rvx::formatFixed(records.front().depth, 3) << " to "
              << rvx::formatFixed(records.back().depth, 3) << " step "
              << rvx::formatGeneral(job.mergeRun.step) << "\n"
              << "las: " << lasFile << "\n";
    return kExitOk;
}

}  // namespace veltrix::cli
