#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "common/fixed_text.h"
#include "veltrix/readers/gauge_messages.h"
#include "veltrix/readers/line_cursor.h"
#include "veltrix/readers/line_time.h"
#include "veltrix/readers/line_tokens.h"
#include "veltrix/readers/read_stop.h"

namespace veltrix {

// An upper bound of the data lines of a file's text, to reserve room for its points once.
inline std::size_t lineCountOf(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
}

// Where the data lines of a gauge or RVX file are read from and how they are reported.
struct DataLineSource {
    LineCursor& lines;
    char separator;
    const LineTimeConverter& time;
    // Heading of the warning for a time that cannot be read; it differs between readers.
    std::string_view timeHeading;
    std::string_view fileName;
};

// Reads every data line left in file order: trims it, skips it when empty, takes its time and
// hands the remaining tokens to readValues(tokens, time), which adds the line's points and
// answers the token that is not a number (an empty one when a value is missing), or nothing.
// Stops at the first line that cannot be read; the points before it stay.
template <class ReadValues>
std::optional<ReadStop> readDataLines(const DataLineSource& source, ReadValues&& readValues) {
    while (!source.lines.atEnd()) {
        const std::string_view line = rvx::trim(source.lines.next());
        if (line.empty()) continue;
        LineTokens tokens(line, source.separator);
        const rvx::Result<rvx::DateTime> time = source.time.take(tokens);
        if (!time) {
            return ReadStop{StopCause::Time,
                            lineTimeMessage(source.timeHeading, source.fileName,
                                            source.lines.lineNumber(), time.error().message)};
        }
        const std::optional<std::string_view> bad = readValues(tokens, *time);
        if (bad) {
            return ReadStop{StopCause::Value,
                            lineValueMessage(source.fileName, source.lines.lineNumber(), *bad)};
        }
    }
    return std::nullopt;
}

}  // namespace veltrix
