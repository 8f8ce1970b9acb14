/*
 * Reads a file's start date-time with a FileDateReader built from the rules. A start that fails
 * becomes a StartDate stop carrying the date warning.
 */
#include "veltrix/readers/gauge_start.h"

#include "common/text_catalogue.h"
#include "veltrix/readers/gauge_messages.h"
#include "veltrix/readers/header_text.h"

namespace veltrix {

bool takeStart(GaugeFileRead& read, std::string_view startText, const FileDateRules& dates,
               std::string_view heading) {
    // A fresh reader is built on each call; no settings are kept between files.
    const rvx::Result<rvx::DateTime> start = FileDateReader(dates).read(startText);
    if (!start) {
        read.stop =
            ReadStop{StopCause::StartDate, startDateMessage(heading, start.error().message)};
        return false;
    }
    read.start = *start;
    return true;
}

bool takeStartOfFirstLine(GaugeFileRead& read, LineCursor& lines, const FileDateRules& dates) {
    return takeStart(read, startAfterColon(lines.next()), dates,
                     rvx::trText("GaugeFile", "Incompatible Date format"));
}

FileDateRules fileDateRulesOf(const GaugeReadContext& context) {
    return {.order = context.dateOrder,
            .dateSeparator = context.dateSeparator,
            .timeSeparator = context.timeSeparator,
            .yearFirstWhenWritten = false};
}

}  // namespace veltrix
