/*
 * Turns the memory module's size codes into per-chip geometry and answers the chip and
 * block-position questions the scan asks. queryMemModule_Size marks every chip absent, asks the
 * tool for its sizes with one retry, fills each chip from the reply and returns the highest sector
 * and block indices found as SpinLimits.
 */
#include "rvxmod/memory/memory_size.h"

#include <algorithm>

#include "rvxmod/link/commands.h"
#include "rvxmod/memory/memory_messages.h"
#include "rvxmod/model/memory_geometry.h"

namespace rvxmod::memory {

ChipInfo chipInfoOf(int sizeCode) {
    // Codes 32, 64 and 128 give 2, 4 and 8 sectors; any other code, 0 included, gives a chip with
    // no sectors or blocks, which isChipPresent treats as absent.
    switch (sizeCode) {
        case 32:
            return {sizeCode, 2, geometry::kBlocksPerSector};
        case 64:
            return {sizeCode, 4, geometry::kBlocksPerSector};
        case 128:
            return {sizeCode, 8, geometry::kBlocksPerSector};
        default:
            return {sizeCode, 0, 0};
    }
}

bool isChipPresent(const ChipInfo& chip) {
    return chip.sectors > 0 && chip.blocksPerSector > 0;
}

bool isLastBlockOfChip(const ChipInfo& chip, int sector, int block) {
    return sector == chip.sectors - 1 && block == chip.blocksPerSector - 1;
}

rvx::Result<SpinLimits> queryMemModule_Size(link::ToolLink& link, MemoryObj& memory) {
    // Cleared first, so a failed query leaves every chip absent.
    memory.Chips.fill(chipInfoOf(0));
    // Retried once at once, like every memory read.
    if (const rvx::Status answered =
            link::withAttempts(link, 2, link::Millis{0}, link::send_getMemorySize);
        !answered) {
        return rvx::fail(answered.error().kind, communicationsError());
    }
    const auto sizes = link.receiver().payload();
    int mostSectors = 0;
    int mostBlocks = 0;
    for (std::size_t chip = 0; chip < memory.Chips.size(); ++chip) {
        // Chips beyond the reply's length are absent: sizes {64, 32} give 4 and 2 sectors, so the
        // sector limit is 3.
        memory.Chips[chip] = chipInfoOf(chip < sizes.size() ? sizes[chip] : 0);
        mostSectors = std::max(mostSectors, memory.Chips[chip].sectors);
        mostBlocks = std::max(mostBlocks, memory.Chips[chip].blocksPerSector);
    }
    // The limits are highest indices, not counts; with no chip present both are -1.
    return SpinLimits{mostSectors - 1, mostBlocks - 1};
}

}  // namespace rvxmod::memory
