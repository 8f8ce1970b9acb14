#pragma once

#include <string_view>

#include "common/date_time.h"
#include "common/format_settings.h"
#include "common/result.h"
#include "veltrix/data/job.h"

namespace veltrix {

// How the dates of one file are read: the date parts are joined by "-", "/" or "." and come in
// the job's date order. Our own download always writes the year first; for its files a date
// that starts with a four-digit year is read year first whatever the job's order (such a date
// can never be read in another order).
struct FileDateRules {
    DateOrder order = DateOrder::YearMonthDay;
    char dateSeparator = '/';
    char timeSeparator = ':';
    bool yearFirstWhenWritten = false;
};

// Reads "date" or "date time" texts of one file; prepared once, used for every line.
class FileDateReader {
public:
    explicit FileDateReader(const FileDateRules& rules);

    // A date with an optional time of day (milliseconds after a "." or a third ":"). The error
    // names the text.
    rvx::Result<rvx::DateTime> read(std::string_view text) const;

private:
    rvx::FormatSettings settings_;
    rvx::FormatSettings yearFirst_;
    bool yearFirstWhenWritten_;
};

}  // namespace veltrix
