#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/result.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/memory/memory_map.h"
#include "rvxmod/memory/saved_group_file.h"

namespace rvxmod::memory {

// Up to six block numbers a multi-block erase leaves erased; -1 marks an unused entry.
class KeepErasedList {
public:
    KeepErasedList() { clear(); }
    void clear() { blocks_.fill(-1); }
    // False when all six entries are taken.
    bool add(int block);
    bool contains(int block) const;

private:
    std::array<int, kCalSlotCount> blocks_{};
};

// The eight blocks of an erase group as they were before the erase. After a restore that failed
// the copy stays here, so nothing is lost while the program runs and the restore can be repeated.
// With copies on disk, the group is also saved to a file before the erase and kept there until it
// has been written back and read back: a connect after an interruption offers it again.
class BlockGroupBackup {
public:
    BlockGroupBackup();

    // Saves every backup to these files as well, for the memory module of this serial number.
    void keepCopiesOnDisk(SavedGroupFiles files) { files_.emplace(std::move(files)); }
    void setMemorySerial(std::int32_t serial) { memorySerial_ = serial; }
    const std::optional<SavedGroupFiles>& savedCopies() const { return files_; }
    // Writes the backed-up group to its file. Refused while the file of an earlier erase of the
    // same group that was never put back is still there: it holds the older, sound blocks.
    rvx::Status saveCopy() const;
    // Deletes the group's file once nothing can be lost without it (nothing without copies).
    rvx::Status releaseSavedCopy() const;

    // Reads the group's blocks in order (each with one retry); a block that cannot be read ends
    // the backup there with that read's failure.
    rvx::Status backUpBlocks(link::ToolLink& link, int chip, int sector, int firstBlock);
    // Writes every backed-up block of the group other than erasedBlock back line by line. A failed
    // line write fails it with "Error while erasing - Some data may have been lost.".
    rvx::Status RestoreBlocks(link::ToolLink& link, int chip, int sector, int firstBlock,
                              int erasedBlock);
    // The same, leaving the blocks of the keep-erased list erased.
    rvx::Status RestoreBlocks_multi(link::ToolLink& link, int chip, int sector, int firstBlock,
                                    const KeepErasedList& keepErased);

    int blocksHeld() const { return blocksHeld_; }
    // The last restore could not write everything back: the person has to hear of it.
    bool restoreFailed() const { return restoreFailed_; }
    std::span<const std::uint8_t> block(int indexInGroup) const;

private:
    template <class Keep>
    rvx::Status restore(link::ToolLink& link, int chip, int sector, int firstBlock,
                        Keep keepErased);

    SavedGroup savedGroup() const;

    std::vector<std::uint8_t> bytes_;
    int chip_ = 0;
    int sector_ = 0;
    int firstBlock_ = 0;
    int blocksHeld_ = 0;
    bool restoreFailed_ = false;
    std::optional<SavedGroupFiles> files_;
    std::int32_t memorySerial_ = 0;
};

// How long the group's file on disk stays after the erase: until the group has been written back
// and checked, or until the caller, which writes new data into the erased blocks, has checked
// those too and releases it (block 0 rewritten after its group was erased).
enum class SavedCopy { UntilRestored, UntilReleased };

// What an erase does with the other blocks of its group.
enum class EraseRestore {
    None,    // the whole group ends erased
    Others,  // every block but the addressed one is written back
    List,    // every block but those of the keep-erased list is written back
};

// Erases the 8-block group holding address.block. With a restore the group is backed up first;
// when the backup is incomplete nothing is erased, because the unread blocks would be lost. The
// restore runs even when the erase went unanswered: rewriting unchanged flash changes nothing,
// and an erase that happened after all must not take the neighbours with it. With copies on disk
// the group's file is written before the erase (no file, no erase: ErrorKind::Refused, nothing
// erased) and the restored blocks are
// read back before it is deleted. The failure is the caller's to report: the restore's ("Error
// while erasing - Some data may have been lost."), else the backup's or the erase command's.
rvx::Status eraseBlockGroup(link::ToolLink& link, BlockGroupBackup& backup,
                            const link::MemoryAddress& address, EraseRestore restore,
                            const KeepErasedList& keepErased = {},
                            SavedCopy savedCopy = SavedCopy::UntilRestored);

// Reads block 0 of chip 0, sector 0 (one retry) into destination, before block 0 is rewritten.
rvx::Status BackupBlock(link::ToolLink& link, std::vector<std::uint8_t>& destination);

}  // namespace rvxmod::memory
