#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "veltrix/data/text_grid.h"

namespace veltrix {

// The well information of the report: label and value rows. The labels come from the template
// file; the readers append rows naming the files they read and their start times.
class WellInfo : public TextGrid<2> {
public:
    enum Column { LabelColumn, ValueColumn };

    // The labels used when there is no template file.
    static const std::array<const char*, 22>& defaultLabels();
    // One row per default label with an empty value.
    static WellInfo withDefaultLabels();
    // The grid read from a template: one row per line, then one empty row.
    static WellInfo fromTemplate(std::string_view templateText);

    void appendRow(std::string label, std::string value);

    // Writes the value into the first row whose label, in upper case, is `upperCaseLabel`; a grid
    // without such a row is left as it is.
    void setValueOf(std::string_view upperCaseLabel, std::string value);

    // After a start time was changed: the row after the file's row (searched from the
    // second-to-last row upward for the value fileName), where a reader put the file's start,
    // gets the new start. A grid without such a row is left as it is.
    void setStartAfterFileRow(std::string_view fileName, std::string start);

    // The first row whose label contains "date" (case ignored).
    std::optional<int> testDateRow() const;
    // Writes the date into that row; a grid without such a row is left as it is.
    void updateTestDate(const std::string& dateText);
};

// The template text of the default labels, one per line.
std::string defaultWellInfoTemplate();

}  // namespace veltrix
