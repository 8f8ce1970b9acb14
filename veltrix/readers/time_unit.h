#pragma once

#include <string_view>

namespace veltrix {

// How the times of a file's data lines are written, from the time unit token.
enum class TimeUnit {
    Seconds,   // elapsed seconds since the start
    Hours,     // elapsed hours since the start
    RealTime,  // a date and a time of day
    None       // an unknown token: no time is derived, every point gets time 0
};

// The readers accept different forms of the token: gauge files come in English, Spanish and
// German, and the CCL/RTD reader knows no foreign hours.
enum class TimeTokenReader { Depth, Pressure, CclRtd, Spinner, Rvx };

// The token is compared ignoring case.
TimeUnit timeUnitOf(std::string_view token, TimeTokenReader reader = TimeTokenReader::Depth);

}  // namespace veltrix
