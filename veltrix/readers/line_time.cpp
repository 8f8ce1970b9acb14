/*
 * Converts the leading time token or tokens of each data line into a date-time, by the file's time
 * unit. Elapsed numbers are scaled to days and added to the start; calendar texts go through the
 * file's date reader.
 */
#include "veltrix/readers/line_time.h"

#include "common/number_parse.h"
#include "common/text_catalogue.h"

namespace veltrix {

LineTimeConverter::LineTimeConverter(TimeUnit unit, rvx::DateTime start, const FileDateRules& dates,
                                     char decimalSeparator)
    : unit_(unit), start_(start), dates_(dates), decimalSeparator_(decimalSeparator) {}

rvx::Result<rvx::DateTime> LineTimeConverter::take(LineTokens& tokens) const {
    const std::string_view first = tokens.next();
    switch (unit_) {
        case TimeUnit::Seconds:
        case TimeUnit::Hours: {
            const std::optional<double> elapsed =
                rvx::parseDoubleEitherSeparator(first, decimalSeparator_);
            if (!elapsed) {
                return rvx::fail('\'' + std::string(first) + "' " +
                                 rvx::trText("GaugeFile", "is not a valid number"));
            }
            // Date-times count days: 3600 seconds add 3600 / 86400 ≈ 0.0417, and 6 hours add 6 /
            // 24 = 0.25.
            return start_ + *elapsed / (unit_ == TimeUnit::Seconds ? 86400.0 : 24.0);
        }
        case TimeUnit::RealTime:
            // The two tokens are joined by one blank, where the date reader splits the date from
            // the time.
            calendarText_.assign(first);
            calendarText_ += ' ';
            calendarText_ += tokens.next();
            return dates_.read(calendarText_);
        case TimeUnit::None:
            break;
    }
    // TimeUnit::None still consumes the first token before giving 0.
    return 0.0;
}

}  // namespace veltrix
