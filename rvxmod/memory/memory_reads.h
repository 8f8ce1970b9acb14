#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/result.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/model/memory_geometry.h"

namespace rvxmod::memory {

using Line = std::array<std::uint8_t, geometry::kLineSize>;
using Block = std::vector<std::uint8_t>;  // geometry::kBlockSize bytes

// Every caller of a line or block read tries a second time at once when the first fails; these
// do that and give the bytes, or the second failure. The caller shows its own message.
rvx::Result<Line> readLineTwice(link::ToolLink& link, const link::MemoryAddress& address);
rvx::Result<Block> readBlockTwice(link::ToolLink& link, const link::MemoryAddress& address);

}  // namespace rvxmod::memory
