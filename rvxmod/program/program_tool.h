#pragma once

#include <optional>

#include "common/user_port.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/memory/memory_buffers.h"
#include "rvxmod/model/tool_string.h"
#include "rvxmod/program/program_grid.h"

namespace rvxmod::program {

// "Program Tool": checks the grid, then rewrites block 0 of chip 0, sector 0 with the bad-block
// table it held and the new program, keeping the other seven blocks of its erase group, and
// reads the program back into the grid. Every refusal and failure is shown and gives false;
// when block 0 cannot be read first, nothing is erased.
bool ButtonProgramToolClick(link::ToolLink& link, const ConnectedToolString& toolString,
                            memory::MemoryBuffers& buffers, ProgramGrid& grid, rvx::UserPort& user);

// The program the memory module holds (block 0, one retry); nothing when it cannot be read.
std::optional<ProgramGrid> UpdateProgramGrid(link::ToolLink& link);

// "Read Program": the memory module must be present; a failed read is shown and gives nothing.
std::optional<ProgramGrid> ButtonReadProgramClick(link::ToolLink& link,
                                                  const ConnectedToolString& toolString,
                                                  rvx::UserPort& user);

}  // namespace rvxmod::program
