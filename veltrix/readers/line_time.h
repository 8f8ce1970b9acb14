#pragma once

#include <string>
#include <string_view>

#include "common/date_time.h"
#include "common/result.h"
#include "veltrix/readers/file_dates.h"
#include "veltrix/readers/line_tokens.h"
#include "veltrix/readers/time_unit.h"

namespace veltrix {

// Turns the time column of gauge and RVX data lines into date-times: elapsed seconds or hours
// added to the file's start, or a calendar date and time of day (two tokens). An unknown time
// unit gives every line the time 0.
class LineTimeConverter {
public:
    LineTimeConverter(TimeUnit unit, rvx::DateTime start, const FileDateRules& dates,
                      char decimalSeparator);

    // Takes the time token(s) from the front of the line. The error names the text.
    rvx::Result<rvx::DateTime> take(LineTokens& tokens) const;

private:
    TimeUnit unit_;
    rvx::DateTime start_;
    FileDateReader dates_;
    char decimalSeparator_;
    // Reused for every calendar time so that reading a line allocates nothing.
    mutable std::string calendarText_;
};

}  // namespace veltrix
