#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rvxmod/link/tool_link.h"
#include "rvxmod/memory/memory_reads.h"

namespace rvxmod::program {

// What block 0 holds after a write, and which of the written lines it does not hold.
struct BlockZeroCheck {
    std::optional<memory::Block> holds;  // nothing when the block could not be read back
    std::vector<int> wrongLines;

    bool written() const { return holds && wrongLines.empty(); }
    // True when a wrong line lies in the bad-block table.
    bool tableHurt() const;
};

// Writes lines 0..lastLine of image into block 0 of chip 0, sector 0, skipping the lines the block
// already holds (`holds`: what it held before, e.g. all erased after an erase), reads the block
// back and writes the lines still wrong up to twice more. Failed line writes are not reported: the
// check that follows finds them.
BlockZeroCheck writeBlockZero(link::ToolLink& link, const memory::Block& image, int lastLine,
                              const memory::Block& holds);

}  // namespace rvxmod::program
