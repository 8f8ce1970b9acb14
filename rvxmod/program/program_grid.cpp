/*
 * Edits the program grid's rows and computes the samples column. insertRow and deleteRow shift
 * whole rows and then recount every row, so the samples never lag the typed cells. programLength
 * fixes where the program ends: at the first empty rate cell, whatever rows below it hold.
 */
#include "rvxmod/program/program_grid.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/program/number_field.h"

namespace rvxmod::program {

namespace {
constexpr double kSecondsPerHour = 3600;

std::string text(const char* english) {
    return rvx::trText("Program", english);
}

bool validRow(int row) {
    return row >= 0 && row < kIntervalRows;
}
}  // namespace

int programLength(const ProgramGrid& grid) {
    // When no rate cell is empty, the length is all 31 rows. Duration cells play no part here.
    const auto end =
        std::ranges::find_if(grid.rows, [](const ProgramRow& r) { return r.rate.empty(); });
    return static_cast<int>(end - grid.rows.begin());
}

void CalcNumSamples(ProgramGrid& grid) {
    for (ProgramRow& row : grid.rows) {
        // Cleared first, so a row that became empty or non-numeric drops its old count.
        row.samples.clear();
        if (row.rate.empty() || row.duration.empty()) continue;
        const auto rate = numberFieldValue(row.rate);
        const auto duration = numberFieldValue(row.duration);
        if (!rate || !duration) continue;
        row.samples =
            *rate == 0 ? "0" : std::to_string(truncateTyped(*duration * kSecondsPerHour / *rate));
    }
}

void insertRow(ProgramGrid& grid, int row) {
    // A row outside 0..30 leaves the grid unchanged.
    if (!validRow(row)) return;
    // The last row's values fall off the end.
    std::shift_right(grid.rows.begin() + row, grid.rows.end(), 1);
    grid.rows[static_cast<std::size_t>(row)] = {};
    CalcNumSamples(grid);
}

void deleteRow(ProgramGrid& grid, int row) {
    if (!validRow(row)) return;
    std::shift_left(grid.rows.begin() + row, grid.rows.end(), 1);
    // shift_left leaves the last row's old values in place, so it is cleared explicitly.
    grid.rows.back() = {};
    CalcNumSamples(grid);
}

std::array<std::array<std::string, kGridColumns>, kHeaderRows> programGridHeaders() {
    return {{{text("Interval"), text("Sample Rate"), text("Interval"), text("Total")},
             {text("Number"), text("(secs/sample)"), text("Duration") + " " + text("(hrs)"),
              text("Samples")}}};
}

}  // namespace rvxmod::program
