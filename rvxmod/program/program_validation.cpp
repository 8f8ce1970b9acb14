/*
 * Examines only rows up to the first empty rate cell, so rows typed below a gap are never checked.
 * Each row checks its rate format, then a blank duration, then the duration format, and the first
 * failure is returned.
 */
#include "rvxmod/program/program_validation.h"

#include "common/text_catalogue.h"
#include "rvxmod/program/number_field.h"

namespace rvxmod::program {

std::string invalidNumberText() {
    return rvx::trText("Program", "Error: Invalid number format. All digits must be 0-9");
}

rvx::Status validateProgram(const ProgramGrid& grid) {
    const int length = programLength(grid);
    for (int row = 0; row < length; ++row) {
        const ProgramRow& interval = grid.rows[static_cast<std::size_t>(row)];
        // Within the program length a rate cell is never empty, so only its format needs checking.
        if (!isNumberField(interval.rate)) return rvx::fail(invalidNumberText());
        if (interval.duration.empty()) {
            return rvx::fail(
                rvx::trText("Program", "Interval Duration must not be blank for interval number ") +
                std::to_string(row + 1));
        }
        if (!isNumberField(interval.duration)) return rvx::fail(invalidNumberText());
    }
    return rvx::ok();
}

}  // namespace rvxmod::program
