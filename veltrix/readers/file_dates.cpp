/*
 * Builds, from a file's date rules, two format settings: one in the job's date order and one year
 * first. Each read trims the text and turns every '-', '/' or '.' of the date part into the rules'
 * separator. It then parses with the year-first settings only when the rules allow them and the
 * text starts with four digits and a mark; otherwise it uses the job's order.
 */
#include "veltrix/readers/file_dates.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/date_parse.h"
#include "common/fixed_text.h"

namespace veltrix {
namespace {

rvx::FormatSettings settingsFor(DateOrder order, const FileDateRules& rules) {
    rvx::FormatSettings settings;
    settings.dateSeparator = rules.dateSeparator;
    settings.timeSeparator = rules.timeSeparator;
    settings.shortDateFormat = datePattern(order, rules.dateSeparator);
    return settings;
}

bool isDateMark(char c) {
    return c == '-' || c == '/' || c == '.';
}

// A text of four characters or fewer is never year first; with five or more, the fifth must be a
// mark.
bool startsWithFourDigitYear(std::string_view date) {
    return date.size() > 4 &&
           std::all_of(date.begin(), date.begin() + 4,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
           isDateMark(date[4]);
}

}  // namespace

FileDateReader::FileDateReader(const FileDateRules& rules)
    : settings_(settingsFor(rules.order, rules)),
      yearFirst_(settingsFor(DateOrder::YearMonthDay, rules)),
      yearFirstWhenWritten_(rules.yearFirstWhenWritten) {}

rvx::Result<rvx::DateTime> FileDateReader::read(std::string_view text) const {
    text = rvx::trim(text);
    // Only the date part is normalised: a "." in the time of day separates the milliseconds.
    const std::size_t dateEnd = std::min(text.find(' '), text.size());
    std::string normal(text);
    std::replace_if(normal.begin(), normal.begin() + static_cast<std::ptrdiff_t>(dateEnd),
                    isDateMark, settings_.dateSeparator);
    // The check runs on the trimmed text before normalising, so the fifth character is still the
    // mark as written.
    const bool yearFirst = yearFirstWhenWritten_ && startsWithFourDigitYear(text);
    return rvx::parseDateTime(normal, yearFirst ? yearFirst_ : settings_);
}

}  // namespace veltrix
