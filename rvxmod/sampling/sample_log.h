#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "common/date_time.h"
#include "common/result.h"
#include "rvxmod/download/rvx_columns.h"
#include "rvxmod/download/rvx_output_options.h"
#include "rvxmod/model/tool_string.h"
#include "rvxmod/sampling/live_reading.h"

namespace rvxmod {

// The line of one reading in the sample file, with its CR LF: hours since the sampling start with
// 7 decimals, then, each after 5 spaces, the values shown for the five standard columns' source
// tools (the null value for a column without one) and every value shown for each extra tool.
std::string sampleLogLine(double hours, const LiveReading& reading, const TToolChain& tools,
                          const OutputOrder& order);

// The sample file: the header of an RVX data file in the layout of the values shown, with the
// sampling start as the job start and hours as the time unit, then one line per reading shown.
// Lines are written through at once, so whatever was sampled is in the file even if the program
// ends abruptly.
class SampleLog {
public:
    // Creates or replaces the file. The failure says, in the interface language, which file
    // cannot be written.
    static rvx::Result<SampleLog> create(const std::filesystem::path& path,
                                         const ConnectedToolString& toolString, bool realValues,
                                         rvx::DateTime start, const RvxOutputOptions& options);

    rvx::Status append(double hours, const LiveReading& reading);
    const std::filesystem::path& path() const { return path_; }

private:
    SampleLog(std::filesystem::path path, const TToolChain& tools);

    std::filesystem::path path_;
    TToolChain tools_;
    OutputOrder order_;
    std::ofstream out_;
};

}  // namespace rvxmod
