#pragma once

#include <iosfwd>

#include "rvxmod/program/program_grid.h"

namespace rvxmod::cli {

// The program grid as the Program page shows it: the two header rows, then the interval rows
// of the program, tab-separated.
void printProgramGrid(std::ostream& out, const program::ProgramGrid& grid);

}  // namespace rvxmod::cli
