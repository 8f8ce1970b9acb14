/*
 * Converts calibration dates between day numbers and yyyy/mm/dd text.
 */
#include "rvxmod/model/cal_date_text.h"

#include <algorithm>

#include "common/date_format.h"
#include "common/date_parse.h"

namespace rvxmod {

std::string dayNumberText(std::int32_t dayNumber) {
    return rvx::formatDateTime("yyyy/mm/dd", static_cast<rvx::DateTime>(dayNumber));
}

std::optional<std::int32_t> calDateOfText(std::string_view text) {
    std::string date(text);
    // Separators are normalised first, so yyyy-mm-dd and yyyy\mm\dd parse as yyyy/mm/dd under
    // fixed settings, whatever the system's date format is.
    std::replace_if(
        date.begin(), date.end(), [](char c) { return c == '-' || c == '\\'; }, '/');
    rvx::FormatSettings settings;
    settings.dateSeparator = '/';
    settings.shortDateFormat = "yyyy/mm/dd";
    const auto parsed = rvx::parseDate(date, settings);
    if (!parsed) return std::nullopt;
    const auto day = rvx::dayNumberFromDateTime(*parsed);
    // A date that parses but has no day number in range gives nothing.
    if (!day) return std::nullopt;
    return *day;
}

}  // namespace rvxmod
