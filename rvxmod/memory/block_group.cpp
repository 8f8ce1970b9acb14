#include "rvxmod/memory/block_group.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/memory/block_lines.h"
#include "rvxmod/memory/memory_reads.h"
#include "rvxmod/model/memory_geometry.h"

namespace rvxmod::memory {

namespace {

constexpr std::size_t kGroupBytes =
    static_cast<std::size_t>(kEraseGroupBlocks) * geometry::kBlockSize;

int groupStart(int block) {
    return block - block % kEraseGroupBlocks;
}

std::string text(const char* english) {
    return rvx::trText("Memory", english);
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
    chip_ = chip;
    sector_ = sector;
    firstBlock_ = firstBlock;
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

SavedGroup BlockGroupBackup::savedGroup() const {
    return {memorySerial_, chip_, sector_, firstBlock_, bytes_};
}

rvx::Status BlockGroupBackup::saveCopy() const {
    if (!files_) return rvx::ok();
    std::error_code error;
    if (std::filesystem::exists(files_->fileOf(memorySerial_, chip_, sector_, firstBlock_),
                                error)) {
        return rvx::fail(rvx::ErrorKind::Refused,
                         text("An earlier erase of these blocks did not finish and their copy has "
                              "not been put back yet. Connect to the tool again to put it back "
                              "first."));
    }
    return files_->save(savedGroup());
}

rvx::Status BlockGroupBackup::releaseSavedCopy() const {
    if (!files_) return rvx::ok();
    return files_->remove(savedGroup());
}

template <class Keep>
rvx::Status BlockGroupBackup::restore(link::ToolLink& link, int chip, int sector, int firstBlock,
                                      Keep keepErased) {
    rvx::Status restored = rvx::ok();
    restoreFailed_ = false;
    for (int i = 0; i < blocksHeld_; ++i) {
        const int blockNumber = firstBlock + i;
        if (keepErased(blockNumber)) continue;
        const link::MemoryAddress address{chip, sector, blockNumber, 0};
        rvx::Status written = writeBlockLines(link, address, block(i));
        // With a copy on disk to delete afterwards, what was written back is read back first.
        if (written && files_) written = verifyBlock(link, address, block(i));
        if (!written) {
            std::string message = text("Error while erasing - Some data may have been lost.");
            if (files_) {
                message += " " + text(
                                     "A copy of the blocks is kept on this computer and will be "
                                     "offered when the tool is connected again.");
            }
            restored = rvx::fail(written.error().kind, message);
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
                            const KeepErasedList& keepErased, SavedCopy savedCopy) {
    const int first = groupStart(address.block);
    if (restore != EraseRestore::None) {
        if (auto read = backup.backUpBlocks(link, address.chip, address.sector, first); !read) {
            return read;
        }
        if (auto saved = backup.saveCopy(); !saved) {
            // Without a copy on disk nothing is erased: the erase is refused, whatever the cause.
            if (saved.error().kind == rvx::ErrorKind::Refused) return saved;
            return rvx::fail(rvx::ErrorKind::Refused,
                             text("The blocks could not be saved on this computer, so nothing was "
                                  "erased. ") +
                                 saved.error().message);
        }
    }
    const rvx::Status erased = link::send_EraseBlocks(link, address);
    rvx::Status restored = rvx::ok();
    switch (restore) {
        case EraseRestore::None:
            return erased;
        case EraseRestore::Others:
            restored =
                backup.RestoreBlocks(link, address.chip, address.sector, first, address.block);
            break;
        case EraseRestore::List:
            restored =
                backup.RestoreBlocks_multi(link, address.chip, address.sector, first, keepErased);
            break;
    }
    if (!restored) return restored;
    if (savedCopy == SavedCopy::UntilRestored) {
        if (auto released = backup.releaseSavedCopy(); !released) return released;
    }
    return erased;
}

rvx::Status BackupBlock(link::ToolLink& link, std::vector<std::uint8_t>& destination) {
    auto data = readBlockTwice(link, {0, 0, kTableBlock, 0});
    if (!data) return data.error();
    destination = std::move(data).value();
    return rvx::ok();
}

}  // namespace rvxmod::memory
