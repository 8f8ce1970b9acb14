#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>

#include "common/user_port.h"
#include "rvxmod/calibration/cal_file_source.h"
#include "rvxmod/calibration/cal_loading.h"
#include "rvxmod/download/rvx_output_options.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/model/tool_string.h"
#include "rvxmod/sampling/live_sampling.h"

namespace rvxmod {

// The Sample page's choices and the configuration sampling follows.
struct SamplingSettings {
    bool realValues = true;
    bool logToFile = false;
    RvxOutputOptions output;  // units
    CalLoadSettings calibration;
    std::filesystem::path dialogFolder;  // where the sample file is proposed
};

// Follows a run as it goes; called on the thread that runs it.
class SamplingObserver {
public:
    virtual ~SamplingObserver() = default;
    // The cycle begins, showing values as the format says (raw when a calibration failed).
    virtual void started(const ReadingFormat& format) = 0;
    virtual void show(const ShownReading& reading) = 0;
};

struct SamplingOutcome {
    bool started = false;
    bool realValues = false;
    SamplingTally tally;
    bool logFailed = false;  // the sample file could not be written; the person was told
};

// What a run talks to; every reference must outlive it.
struct SamplingSession {
    link::ToolLink& link;
    ConnectedToolString& toolString;
    CalFileSource& calFiles;
    rvx::UserPort& user;
};

// Starting sampling and the cycle up to its stop. With no tools connected the person is told and
// nothing starts. Real values load the tools' calibrations first and fall back to raw values when
// that fails; logging asks for the sample file and writes its header, and a cancelled choice
// starts nothing. The status line says the tools are sampled until the cycle ends (see
// runLiveSampling); the temporary calibration files are removed on every path.
SamplingOutcome runSampling(const SamplingSession& session, const SamplingSettings& settings,
                            std::stop_token stop, std::optional<link::Millis> duration,
                            SamplingObserver& observer);

}  // namespace rvxmod
