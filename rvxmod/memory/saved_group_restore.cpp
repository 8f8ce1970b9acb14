/*
 * Puts erase groups kept on disk back into the memory module. For each leftover file of the module
 * it loads the group and asks the person. On Yes it erases the group, writes the blocks, verifies
 * them and only then deletes the file.
 */
#include "rvxmod/memory/saved_group_restore.h"

#include "common/text_catalogue.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/memory/block_lines.h"
#include "rvxmod/memory/memory_map.h"

namespace rvxmod::memory {

namespace {

std::string text(const char* english) {
    return rvx::trText("Memory", english);
}

// Block i of the group's bytes; load guarantees a whole group, so every index below
// kEraseGroupBlocks is in range.
std::span<const std::uint8_t> blockOf(const SavedGroup& group, int indexInGroup) {
    return std::span(group.bytes)
        .subspan(static_cast<std::size_t>(indexInGroup) * geometry::kBlockSize,
                 geometry::kBlockSize);
}

std::string question(const SavedGroup& group) {
    // With eight blocks, a first block of 8 reads as blocks 8 to 15.
    return text("An erase of the tool's memory did not finish: chip ") +
           std::to_string(group.chip) + text(", sector ") + std::to_string(group.sector) +
           text(", blocks ") + std::to_string(group.firstBlock) + text(" to ") +
           std::to_string(group.firstBlock + kEraseGroupBlocks - 1) +
           text(
               ". The blocks as they were before it are kept on this computer. Put them back "
               "now?");
}

}  // namespace

rvx::Status putSavedGroupBack(link::ToolLink& link, const SavedGroup& group) {
    const link::MemoryAddress first{group.chip, group.sector, group.firstBlock, 0};
    // If the erase fails, nothing is written and its error is returned as it is.
    if (auto erased = link::send_EraseBlocks(link, first); !erased) return erased;
    rvx::Status outcome = rvx::ok();
    // Every block is written even after one fails; outcome keeps the last failure.
    for (int i = 0; i < kEraseGroupBlocks; ++i) {
        const link::MemoryAddress block{group.chip, group.sector, group.firstBlock + i, 0};
        if (auto written = writeBlockLines(link, block, blockOf(group, i)); !written) {
            outcome = std::move(written);
        }
    }
    // Verification runs only after every write succeeded, and stops at the first block that does
    // not match.
    if (!outcome) return outcome;
    for (int i = 0; i < kEraseGroupBlocks; ++i) {
        const link::MemoryAddress block{group.chip, group.sector, group.firstBlock + i, 0};
        if (auto held = verifyBlock(link, block, blockOf(group, i)); !held) return held;
    }
    return rvx::ok();
}

rvx::Status offerSavedGroups(link::ToolLink& link, std::int32_t memorySerial,
                             const SavedGroupFiles& files, rvx::UserPort& user) {
    rvx::Status outcome = rvx::ok();
    for (const auto& file : files.leftoversOf(memorySerial)) {
        const auto group = files.load(file);
        // An unreadable file is reported and remembered, and the next file is still offered.
        if (!group) {
            user.showError(group.error().message);
            outcome = group.error();
            continue;
        }
        // No leaves the file on disk for the next connect.
        if (!user.askYesNo(question(*group))) continue;
        rvx::Status back = putSavedGroupBack(link, *group);
        // The file is deleted only after the blocks were verified. If the delete fails, the same
        // "could not be put back" message is shown and the file stays to be offered again.
        if (back) back = files.remove(*group);
        if (!back) {
            back = rvx::fail(back.error().kind,
                             text("The blocks could not be put back; their copy is kept. ") +
                                 back.error().message);
            user.showError(back.error().message);
            outcome = std::move(back);
            continue;
        }
        user.showNotice(text("The blocks have been put back."));
    }
    return outcome;
}

}  // namespace rvxmod::memory
