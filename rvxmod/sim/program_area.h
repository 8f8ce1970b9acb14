#pragma once

#include <initializer_list>

#include "rvxmod/program/program_grid.h"
#include "rvxmod/sim/flash_image.h"

namespace rvxmod::sim {

// Writes a sampling program into the program area of block 0 (from line 65), as programming the
// tool leaves it; the bad-block table before it stays. The rows are checked like the Program
// page's; nothing is written for rows that would be refused.
bool writeProgramArea(FlashImage& flash, std::initializer_list<program::ProgramRow> rows);

}  // namespace rvxmod::sim
