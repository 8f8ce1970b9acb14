#pragma once

#include "common/result.h"
#include "common/user_port.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/memory/bad_block_map.h"
#include "rvxmod/model/tool_string.h"

namespace rvxmod::memory {

// The memory scan: walks the recorded blocks from block 8 of chip 0, sector 0 and rebuilds
// memory.Jobs from their headers. Gives the memory usage in percent (where the recorded data
// ends), or the failure of a header that could not be read twice (not shown to the person).
rvx::Result<int> queryMemModule_Jobs(link::ToolLink& link, MemoryObj& memory,
                                     const BadBlockMap& badBlocks, rvx::UserPort& user);

}  // namespace rvxmod::memory
