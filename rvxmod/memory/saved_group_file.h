#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/result.h"

namespace rvxmod::memory {

// An erase group as it was before an erase, kept on disk until it has been written back, so a
// pulled cable, a killed program or a flat battery in between loses nothing.
struct SavedGroup {
    std::int32_t memorySerial = 0;  // the memory module the blocks belong to
    int chip = 0;
    int sector = 0;
    int firstBlock = 0;
    std::vector<std::uint8_t> bytes;  // the group's eight blocks in order
};

// The folder of saved groups, one file per memory module and group.
class SavedGroupFiles {
public:
    explicit SavedGroupFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path fileOf(std::int32_t memorySerial, int chip, int sector,
                                 int firstBlock) const;
    // Written whole or not at all, the folder made when missing.
    rvx::Status save(const SavedGroup& group) const;
    rvx::Result<SavedGroup> load(const std::filesystem::path& file) const;
    rvx::Status remove(const SavedGroup& group) const;
    // The groups of this memory module still on disk, in file-name order.
    std::vector<std::filesystem::path> leftoversOf(std::int32_t memorySerial) const;

private:
    std::filesystem::path folder_;
};

}  // namespace rvxmod::memory
