#include "veltrix/readers/gauge_start.h"

#include "veltrix/readers/gauge_messages.h"

namespace veltrix {

bool takeStart(GaugeFileRead& read, std::string_view startText, const FileDateRules& dates,
               std::string_view heading) {
    const rvx::Result<rvx::DateTime> start = FileDateReader(dates).read(startText);
    if (!start) {
        read.stop =
            ReadStop{StopCause::StartDate, startDateMessage(heading, start.error().message)};
        return false;
    }
    read.start = *start;
    return true;
}

FileDateRules fileDateRulesOf(const GaugeReadContext& context) {
    return {.order = context.dateOrder,
            .dateSeparator = context.dateSeparator,
            .timeSeparator = context.timeSeparator,
            .yearFirstWhenWritten = false};
}

}  // namespace veltrix
