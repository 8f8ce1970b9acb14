/*
 * Keeps an erase group's blocks in a file of their own until they are back on the tool. A file
 * holds a fixed first line and a place line naming memory serial, chip, sector and first block,
 * each ended by CRLF, then the group's raw bytes. Its name is built from the same four numbers.
 * save writes it atomically, load checks both lines and the exact byte count before parsing,
 * remove deletes it by the name save used, and leftoversOf finds a module's files by their name
 * prefix.
 */
#include "rvxmod/memory/saved_group_file.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "rvxmod/memory/memory_map.h"
#include "rvxmod/model/tool_identity.h"

namespace rvxmod::memory {

namespace {

constexpr std::string_view kFirstLine = "RVXModular erase group";
constexpr std::string_view kExtension = ".erasegroup";
// The size of one whole group; load refuses a file whose data differs from it by even one byte.
constexpr std::size_t kGroupBytes =
    static_cast<std::size_t>(kEraseGroupBlocks) * geometry::kBlockSize;

// Serial 77 gives memory_00077_. fileOf and leftoversOf both use this prefix, so a file is only
// found under the serial it was saved with.
std::string prefixOf(std::int32_t memorySerial) {
    return "memory_" + fiveDigitSerial(memorySerial) + "_";
}

// "memory 1021 chip 0 sector 0 block 0": the header line after the first.
std::string placeLine(const SavedGroup& group) {
    // The serial here is not padded, unlike in the file name.
    return "memory " + std::to_string(group.memorySerial) + " chip " + std::to_string(group.chip) +
           " sector " + std::to_string(group.sector) + " block " + std::to_string(group.firstBlock);
}

rvx::Error unreadable(const std::filesystem::path& file) {
    return rvx::fail(rvx::ErrorKind::Data,
                     rvx::trText("Memory", "Unable to read file ") + file.string());
}

}  // namespace

std::filesystem::path SavedGroupFiles::fileOf(std::int32_t memorySerial, int chip, int sector,
                                              int firstBlock) const {
    // Serial 1021, chip 0, sector 1, block 8 gives memory_01021_chip0_sector1_block8.erasegroup
    // inside folder_.
    return folder_ / (prefixOf(memorySerial) + "chip" + std::to_string(chip) + "_sector" +
                      std::to_string(sector) + "_block" + std::to_string(firstBlock) +
                      std::string(kExtension));
}

rvx::Status SavedGroupFiles::save(const SavedGroup& group) const {
    std::error_code error;
    // An already existing folder sets no error.
    std::filesystem::create_directories(folder_, error);
    if (error) {
        return rvx::fail(rvx::ErrorKind::Io, rvx::trText("Memory", "Unable to create directory ") +
                                                 folder_.string() + ": " + error.message());
    }
    std::string contents = std::string(kFirstLine) + "\r\n" + placeLine(group) + "\r\n";
    // The bytes follow the second CRLF with no terminator after them.
    contents.append(group.bytes.begin(), group.bytes.end());
    return rvx::writeFileAtomically(
        fileOf(group.memorySerial, group.chip, group.sector, group.firstBlock), contents);
}

rvx::Result<SavedGroup> SavedGroupFiles::load(const std::filesystem::path& file) const {
    const auto contents = rvx::readTextFile(file);
    if (!contents) return contents.error();
    const std::string& text = *contents;
    // Only the first two CRLFs are searched, so the same byte pair inside the block data is never
    // taken for a header end.
    const std::size_t firstEnd = text.find("\r\n");
    const std::size_t placeEnd =
        firstEnd == std::string::npos ? std::string::npos : text.find("\r\n", firstEnd + 2);
    // A missing header line, a wrong first line or a byte count other than kGroupBytes each make
    // the file unreadable.
    if (placeEnd == std::string::npos || text.compare(0, firstEnd, kFirstLine) != 0 ||
        text.size() - (placeEnd + 2) != kGroupBytes) {
        return unreadable(file);
    }
    std::istringstream place(text.substr(firstEnd + 2, placeEnd - firstEnd - 2));
    SavedGroup group;
    std::string memoryWord, chipWord, sectorWord, blockWord;
    // Each word must match and each number must parse, in this order.
    if (!(place >> memoryWord >> group.memorySerial >> chipWord >> group.chip >> sectorWord >>
          group.sector >> blockWord >> group.firstBlock) ||
        memoryWord != "memory" || chipWord != "chip" || sectorWord != "sector" ||
        blockWord != "block") {
        return unreadable(file);
    }
    // The group's location comes from the header line, not from the file name.
    group.bytes.assign(text.begin() + static_cast<long>(placeEnd + 2), text.end());
    return group;
}

rvx::Status SavedGroupFiles::remove(const SavedGroup& group) const {
    const auto file = fileOf(group.memorySerial, group.chip, group.sector, group.firstBlock);
    std::error_code error;
    // A missing file is no error: remove then returns false without setting error.
    std::filesystem::remove(file, error);
    if (error) {
        return rvx::fail(rvx::ErrorKind::Io,
                         rvx::trText("Memory", "Unable to delete file ") + file.string());
    }
    return rvx::ok();
}

std::vector<std::filesystem::path> SavedGroupFiles::leftoversOf(std::int32_t memorySerial) const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A missing folder sets error and yields no entries, so the list comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefixOf(memorySerial)) && name.ends_with(kExtension))
            files.push_back(entry.path());
    }
    // Plain string order, so _block16 sorts before _block8.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace rvxmod::memory
