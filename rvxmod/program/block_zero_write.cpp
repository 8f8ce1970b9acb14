#include "rvxmod/program/block_zero_write.h"

#include <algorithm>
#include <span>

#include "rvxmod/link/commands.h"
#include "rvxmod/memory/memory_map.h"

namespace rvxmod::program {

namespace {

constexpr link::MemoryAddress kBlockZero{0, 0, memory::kTableBlock, 0};
constexpr int kWriteRounds = 3;  // the first write and two more tries of the lines found wrong

std::span<const std::uint8_t> lineOf(const memory::Block& block, int line) {
    return std::span(block).subspan(static_cast<std::size_t>(line) * geometry::kLineSize,
                                    geometry::kLineSize);
}

std::vector<int> linesDiffering(const memory::Block& image, int lastLine,
                                const memory::Block& holds) {
    std::vector<int> lines;
    // lastLine is inclusive, and lines past it are never compared, so they cannot count as wrong.
    for (int line = 0; line <= lastLine; ++line) {
        if (!std::ranges::equal(lineOf(image, line), lineOf(holds, line))) lines.push_back(line);
    }
    return lines;
}

void writeLines(link::ToolLink& link, const memory::Block& image, const std::vector<int>& lines) {
    for (const int line : lines) {
        // The line's bytes are copied into the link's write buffer before the set-line command for
        // that line is sent.
        std::ranges::copy(lineOf(image, line), link.lineWriteBuffer().begin());
        // A failed write is found by the read-back check that follows.
        (void)link::send_SetLine(link,
                                 {kBlockZero.chip, kBlockZero.sector, kBlockZero.block, line});
    }
}

}  // namespace

bool BlockZeroCheck::tableHurt() const {
    // Only wrong lines below kBadBlockTableLines count as damage to the table. Wrong lines after
    // them do not.
    return std::ranges::any_of(wrongLines,
                               [](int line) { return line < memory::kBadBlockTableLines; });
}

BlockZeroCheck writeBlockZero(link::ToolLink& link, const memory::Block& image, int lastLine,
                              const memory::Block& holds) {
    BlockZeroCheck check{holds, linesDiffering(image, lastLine, holds)};
    // The loop ends early once every line matches. When holds already matches the image, nothing
    // is written or read.
    for (int round = 0; round < kWriteRounds && !check.wrongLines.empty(); ++round) {
        writeLines(link, image, check.wrongLines);
        auto readBack = memory::readBlockTwice(link, kBlockZero);
        if (!readBack) {
            // When the read-back fails, holds is cleared so that written() is false, and
            // wrongLines keeps the list from before this round.
            check.holds.reset();
            return check;
        }
        check.holds = std::move(readBack).value();
        check.wrongLines = linesDiffering(image, lastLine, *check.holds);
    }
    return check;
}

}  // namespace rvxmod::program
