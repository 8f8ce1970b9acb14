#include "rvxmod/memory/block_group.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/memory/memory_reads.h"
#include "rvxmod/model/memory_geometry.h"

namespace rvxmod::memory {

namespace {

constexpr std::size_t kGroupBytes =
    static_cast<std::size_t>(kEraseGroupBlocks) * geometry::kBlockSize;

int groupStart(int block) {
    return block - block % kEraseGroupBlocks;
}

}  // namespace

bool KeepErasedList::add(int block) {
    if (contains(block)) return true;
    const auto free = std::find(blocks_.begin(), blocks_.end(), -1);
    if (free == blocks_.end()) return false;
    *free = block;
    return true;
}

bool KeepErasedList::contains(int block) const {
    return std::find(blocks_.begin(), blocks_.end(), block) != blocks_.end();
}

BlockGroupBackup::BlockGroupBackup() : bytes_(kGroupBytes, kErasedByte) {}

std::span<const std::uint8_t> BlockGroupBackup::block(int indexInGroup) const {
    return std::span(bytes_).subspan(static_cast<std::size_t>(indexInGroup) * geometry::kBlockSize,
                                     geometry::kBlockSize);
}

rvx::Status BlockGroupBackup::backUpBlocks(link::ToolLink& link, int chip, int sector,
                                           int firstBlock) {
    blocksHeld_ = 0;
    restoreFailed_ = false;
    for (int i = 0; i < kEraseGroupBlocks; ++i) {
        const auto data = readBlockTwice(link, {chip, sector, firstBlock + i, 0});
        if (!data) return data.error();
        std::copy(data->begin(), data->end(),
                  bytes_.begin() + static_cast<long>(i) * geometry::kBlockSize);
        blocksHeld_ = i + 1;
    }
    return rvx::ok();
}

rvx::Status BlockGroupBackup::writeBlock(link::ToolLink& link, const link::MemoryAddress& address,
                                         int indexInGroup) {
    const auto data = block(indexInGroup);
    rvx::Status written = rvx::ok();
    for (int line = 0; line < kLinesPerBlock; ++line) {
        const auto bytes =
            data.subspan(static_cast<std::size_t>(line) * geometry::kLineSize, geometry::kLineSize);
        std::copy(bytes.begin(), bytes.end(), link.lineWriteBuffer().begin());
        // A failed line does not stop the others: every line written back is data saved.
        if (auto sent =
                link::send_SetLine(link, {address.chip, address.sector, address.block, line});
            !sent) {
            written = sent;
        }
    }
    return written;
}

template <class Keep>
rvx::Status BlockGroupBackup::restore(link::ToolLink& link, int chip, int sector, int firstBlock,
                                      Keep keepErased) {
    rvx::Status restored = rvx::ok();
    restoreFailed_ = false;
    for (int i = 0; i < blocksHeld_; ++i) {
        const int blockNumber = firstBlock + i;
        if (keepErased(blockNumber)) continue;
        if (auto written = writeBlock(link, {chip, sector, blockNumber, 0}, i); !written) {
            restored = rvx::fail(
                written.error().kind,
                rvx::trText("Memory", "Error while erasing - Some data may have been lost."));
            restoreFailed_ = true;
        }
    }
    return restored;
}

rvx::Status BlockGroupBackup::RestoreBlocks(link::ToolLink& link, int chip, int sector,
                                            int firstBlock, int erasedBlock) {
    return restore(link, chip, sector, firstBlock,
                   [erasedBlock](int block) { return block == erasedBlock; });
}

rvx::Status BlockGroupBackup::RestoreBlocks_multi(link::ToolLink& link, int chip, int sector,
                                                  int firstBlock,
                                                  const KeepErasedList& keepErased) {
    return restore(link, chip, sector, firstBlock,
                   [&keepErased](int block) { return keepErased.contains(block); });
}

rvx::Status eraseBlockGroup(link::ToolLink& link, BlockGroupBackup& backup,
                            const link::MemoryAddress& address, EraseRestore restore,
                            const KeepErasedList& keepErased) {
    const int first = groupStart(address.block);
    if (restore != EraseRestore::None) {
        if (auto read = backup.backUpBlocks(link, address.chip, address.sector, first); !read) {
            return read;
        }
    }
    const rvx::Status erased = link::send_EraseBlocks(link, address);
    rvx::Status restored = rvx::ok();
    switch (restore) {
        case EraseRestore::None:
            break;
        case EraseRestore::Others:
            restored =
                backup.RestoreBlocks(link, address.chip, address.sector, first, address.block);
            break;
        case EraseRestore::List:
            restored =
                backup.RestoreBlocks_multi(link, address.chip, address.sector, first, keepErased);
            break;
    }
    return restored ? erased : restored;
}

rvx::Status BackupBlock(link::ToolLink& link, std::vector<std::uint8_t>& destination) {
    auto data = readBlockTwice(link, {0, 0, kTableBlock, 0});
    if (!data) return data.error();
    destination = std::move(data).value();
    return rvx::ok();
}

}  // namespace rvxmod::memory
