#pragma once

#include <functional>
#include <optional>
#include <stop_token>

#include "rvxmod/download/sample_converter.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/model/tool_string.h"
#include "rvxmod/sampling/live_reading.h"

namespace rvxmod {

inline constexpr link::Millis kSamplePeriod{1000};
// Readings received after a start but not shown: the tools settle first.
inline constexpr int kLiveSampleWarmUp = 2;

// A reading to show, taken `sinceStart` after sampling began.
struct ShownReading {
    link::Millis sinceStart{0};
    LiveReading values;
};

double hoursSinceStart(const ShownReading& reading);

// How a run of live sampling went.
struct SamplingTally {
    int requests = 0;
    int answered = 0;
    int shown = 0;
};

// What the cycle reads and converts with; every reference must outlive the run.
struct SamplingLine {
    link::ToolLink& link;
    const ConnectedToolString& toolString;
    const ReadingFormat& format;
    const SampleConverter& converter;
};

// Hands a reading over; false stops the sampling.
using ReadingSink = std::function<bool(const ShownReading&)>;

// The sampling cycle on the caller's thread, timed by the link's clock: one data request every
// period from the start, each waiting up to its 500 ms answer limit; a request left unanswered is
// skipped. Answered readings are counted, the first kLiveSampleWarmUp ignored and the others
// decoded and handed to `show`. Runs until a stop is requested, `show` refuses a reading, or, when
// a duration is given, the request due at its end has been answered or has timed out.
SamplingTally runLiveSampling(const SamplingLine& line, std::stop_token stop,
                              std::optional<link::Millis> duration, const ReadingSink& show);

}  // namespace rvxmod
