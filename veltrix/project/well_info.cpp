/*
 * Holds the report's well-information grid of label and value rows. It is built from the default
 * labels or from a template text. Lookups write a value into a row found by its label, by the
 * file-name row just before it, or by a label containing "date". Each lookup acts on one matching
 * row and leaves the grid unchanged when none matches.
 */
#include "veltrix/project/well_info.h"

#include <algorithm>
#include <cctype>

#include "common/fixed_text.h"

namespace veltrix {
namespace {

// The search ignores case: each label character is lowered and compared with the lowercase word,
// so both "TEST DATE" and "Update" match.
bool containsDate(std::string_view label) {
    constexpr std::string_view word = "date";
    const auto found = std::search(
        label.begin(), label.end(), word.begin(), word.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return found != label.end();
}

// The lengths must match too, because std::equal is given both ranges. "Well" matches "WELL", but
// "Field " with its trailing space matches only "FIELD ".
bool isUpperCaseOf(std::string_view label, std::string_view upperCaseLabel) {
    return std::equal(
        label.begin(), label.end(), upperCaseLabel.begin(), upperCaseLabel.end(),
        [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

const std::array<const char*, 22>& WellInfo::defaultLabels() {
    // Some labels end in a space ("Field ", "TEST TYPE "), and setValueOf has to be given that
    // space to find them.
    static const std::array<const char*, 22> labels = {"Company",
                                                       "Well",
                                                       "Field ",
                                                       "Reservoir",
                                                       "Interval (MD)",
                                                       "Interval (TVD)",
                                                       "DATUM (MD)",
                                                       "DATUM (TVD)",
                                                       "TEST TYPE ",
                                                       "GAUGE S/N",
                                                       "GAUGE DEPTH (MD)",
                                                       "GAUGE DEPTH (TVD)",
                                                       "TEST DATE",
                                                       "ROTARY TABLE",
                                                       "TRACKER",
                                                       "LOCATION",
                                                       "API REFERENCE NUMBER",
                                                       "COUNTRY",
                                                       "COUNTY",
                                                       "STATE",
                                                       "SERVICE COMPANY NAME",
                                                       "UNIQUE WELL IDENTIFIER"};
    return labels;
}

WellInfo WellInfo::withDefaultLabels() {
    WellInfo info;
    for (const char* label : defaultLabels()) info.appendRow(label, {});
    return info;
}

WellInfo WellInfo::fromTemplate(std::string_view templateText) {
    WellInfo info;
    for (const std::string_view line : rvx::splitLines(templateText)) {
        info.appendRow(std::string(line), {});
    }
    // The closing empty row is added after the template's lines, however many there are.
    info.appendRow({}, {});
    return info;
}

void WellInfo::appendRow(std::string label, std::string value) {
    rows_.push_back({std::move(label), std::move(value)});
}

void WellInfo::setValueOf(std::string_view upperCaseLabel, std::string value) {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [upperCaseLabel](const Row& entry) {
        return isUpperCaseOf(entry[LabelColumn], upperCaseLabel);
    });
    if (row != rows_.end()) (*row)[ValueColumn] = std::move(value);
}

void WellInfo::setStartAfterFileRow(std::string_view fileName, std::string start) {
    // The loop walks the start row from the last index down to 1 and checks the row above it. With
    // 5 rows, the file row is sought at 3, 2, 1 and 0, so the last row is never a file row. A grid
    // with fewer than 2 rows is not searched.
    for (std::size_t row = rows_.size(); row-- > 1;) {
        if (rows_[row - 1][ValueColumn] == fileName) {
            rows_[row][ValueColumn] = std::move(start);
            // Because the search runs upward, the last occurrence of the file name in the grid is
            // the one updated.
            return;
        }
    }
}

std::optional<int> WellInfo::testDateRow() const {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [](const Row& entry) {
        return containsDate(entry[LabelColumn]);
    });
    if (row == rows_.end()) return std::nullopt;
    return static_cast<int>(row - rows_.begin());
}

void WellInfo::updateTestDate(const std::string& dateText) {
    // The cell is written through the base grid's setCell, in the first date row only.
    if (const std::optional<int> row = testDateRow()) setCell(*row, ValueColumn, dateText);
}

std::string defaultWellInfoTemplate() {
    std::string text;
    for (const char* label : WellInfo::defaultLabels()) {
        text += label;
        // Each label, including the last, is followed by CR LF.
        text += "\r\n";
    }
    return text;
}

}  // namespace veltrix
