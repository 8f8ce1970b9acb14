/*
 * Prints a program grid as tab-separated text: the first four cells of each header row, then each
 * interval row numbered from 1.
 */
#include "rvxmod/cli/program_grid_output.h"

#include <ostream>

namespace rvxmod::cli {

void printProgramGrid(std::ostream& out, const program::ProgramGrid& grid) {
    for (const auto& header : program::programGridHeaders()) {
        out << header[0] << "\t" << header[1] << "\t" << header[2] << "\t" << header[3] << "\n";
    }
    // Only the first programLength rows are printed, and grid.rows must hold at least that many.
    const int length = program::programLength(grid);
    for (int row = 0; row < length; ++row) {
        const program::ProgramRow& interval = grid.rows[static_cast<std::size_t>(row)];
        out << row + 1 << "\t" << interval.rate << "\t" << interval.duration << "\t"
            << interval.samples << "\n";
    }
}

}  // namespace rvxmod::cli
