#include "rvxmod/memory/block_lines.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/memory/memory_map.h"
#include "rvxmod/memory/memory_reads.h"

namespace rvxmod::memory {

rvx::Status writeBlockLines(link::ToolLink& link, const link::MemoryAddress& block,
                            std::span<const std::uint8_t> bytes) {
    rvx::Status written = rvx::ok();
    for (int line = 0; line < kLinesPerBlock; ++line) {
        const auto piece = bytes.subspan(static_cast<std::size_t>(line) * geometry::kLineSize,
                                         geometry::kLineSize);
        std::copy(piece.begin(), piece.end(), link.lineWriteBuffer().begin());
        if (auto sent = link::send_SetLine(link, {block.chip, block.sector, block.block, line});
            !sent) {
            written = std::move(sent);
        }
    }
    return written;
}

rvx::Status verifyBlock(link::ToolLink& link, const link::MemoryAddress& block,
                        std::span<const std::uint8_t> expected) {
    const auto held = readBlockTwice(link, {block.chip, block.sector, block.block, 0});
    if (!held) return held.error();
    if (!std::equal(held->begin(), held->end(), expected.begin(), expected.end())) {
        return rvx::fail(rvx::ErrorKind::Data,
                         rvx::trText("Memory", "A block written back does not hold its data."));
    }
    return rvx::ok();
}

}  // namespace rvxmod::memory
