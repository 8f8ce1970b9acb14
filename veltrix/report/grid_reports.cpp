// The two tables typed or captured in grids: the job log and the gradient table.
#include <array>
#include <cstddef>

#include "common/fixed_text.h"
#include "veltrix/report/report_sections.h"
#include "veltrix/report/table_writer.h"

namespace veltrix {
namespace {

// A cell of only whitespace counts as blank.
bool isBlank(const std::string& cell) {
    return rvx::trim(cell).empty();
}

// Prints each row of the grid whose key cell is not empty, its cells at the given positions.
template <class Grid, std::size_t Columns>
void writeGrid(PageWriter& pages, const Grid& grid, int keyColumn, const std::string& title,
               const std::array<int, Columns>& headerX, const std::array<int, Columns>& cellX,
               const std::array<const char*, Columns>& headers) {
    TableWriter table(pages, [&](std::size_t) {
        TableHeading heading{title, {}};
        for (std::size_t c = 0; c < Columns; ++c)
            heading.headers.push_back({headerX[c], headers[c]});
        return heading;
    });
    std::size_t printed = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        // Here a key cell is skipped only when empty, so a key of only spaces is still printed.
        if (grid.cell(row, keyColumn).empty()) continue;
        std::vector<TextItem> cells;
        for (std::size_t c = 0; c < Columns; ++c) {
            // Each cell is given the x where the next column starts; the last column gets 0.
            const int nextX = c + 1 < Columns ? cellX[c + 1] : 0;
            cells.push_back(gridCell(pages, cellX[c], nextX, grid.cell(row, static_cast<int>(c))));
        }
        // Rows are numbered by how many were printed, not by grid row, so skipped rows leave no
        // gap in the numbering.
        table.addRow(printed++, std::move(cells));
    }
}

}  // namespace

void writeJobLog(PageWriter& pages, const ReportInput& input) {
    const JobLog& log = input.jobLog;
    // An empty log, or one whose first time cell is blank, writes nothing, not even the heading.
    if (log.rowCount() == 0 || isBlank(log.cell(0, JobLog::TimeColumn))) return;
    // The first header starts at 100 while the first cells start at 0; the other columns share
    // their positions.
    writeGrid(pages, log, JobLog::TimeColumn, "Job Log Report",
              std::array<int, 5>{100, 3000, 4500, 6500, 8500},
              std::array<int, 5>{0, 3000, 4500, 6500, 8500}, JobLog::headers());
}

void writeGradientTable(PageWriter& pages, const ReportInput& input) {
    const GradientTable& table = input.gradients;
    if (table.rowCount() == 0 || isBlank(table.cell(0, GradientTable::DepthColumn))) return;
    // The gradient table uses the same seven positions for headers and cells.
    constexpr std::array<int, 7> positions{300, 3000, 4500, 6500, 8500, 10500, 12500};
    writeGrid(pages, table, GradientTable::DepthColumn, "Gradient Table", positions, positions,
              GradientTable::headers());
}

}  // namespace veltrix
