#pragma once

#include <cstdint>
#include <span>

#include "common/result.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/link/tool_link.h"

namespace rvxmod::memory {

// Writes a block's 128 lines from bytes. A failed line does not stop the others, since every
// line written back is data saved; the failure is the last failed line's.
rvx::Status writeBlockLines(link::ToolLink& link, const link::MemoryAddress& block,
                            std::span<const std::uint8_t> bytes);

// Reads the block back (one retry) and compares it with what it should hold.
rvx::Status verifyBlock(link::ToolLink& link, const link::MemoryAddress& block,
                        std::span<const std::uint8_t> expected);

}  // namespace rvxmod::memory
