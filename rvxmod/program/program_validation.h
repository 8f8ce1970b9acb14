#pragma once

#include "common/result.h"
#include "rvxmod/program/program_grid.h"

namespace rvxmod::program {

// Checks the program rows before anything is sent: every rate and duration a number field, no
// duration blank. The first fault is the error, in the interface language.
rvx::Status validateProgram(const ProgramGrid& grid);

// "Error: Invalid number format. All digits must be 0-9", shared with the battery calculator.
std::string invalidNumberText();

}  // namespace rvxmod::program
