/*
 * Covers erase groups copied to files before they are erased. A copy is removed when the erase
 * finishes or the caller releases it. After a cut erase it is offered back on the next connect,
 * and until then it blocks another erase of the group. The fixture fills the reserved group of the
 * simulated flash and gives the tool string and the backup the same memory serial. It sends the
 * backup's copies to a "groups" folder inside the test's folder. eraseCalSlotsCutAfter kills the
 * line by counting writes in the LossyPort filter.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rvxmod/memory/block_group.h"
#include "rvxmod/memory/job_list.h"
#include "rvxmod/memory/save_cal_files.h"
#include "rvxmod/memory/saved_group_file.h"
#include "tests/rvxmod/download/temp_folder.h"
#include "tests/rvxmod/memory/flash_patterns.h"
#include "tests/rvxmod/memory/memory_line.h"

namespace rvxmod::testing {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using memory::EraseRestore;
namespace fs = std::filesystem;

// Saved files are filed under this serial; leftoversOf lists only the files of the serial it is
// given.
constexpr std::int32_t kMemorySerial = 1021;

// Erase groups kept on disk in the test's folder, for the demo memory module.
class SavedGroupTest : public TempFolderTest {
protected:
    SavedGroupTest() {
        // Fills the group with contents that the tests compare before and after an erase.
        fillReservedGroup(line_.flash());
        line_.toolString.Memory.SerialNumber = kMemorySerial;
        keepCopies(line_.buffers);
    }

    static void keepCopies(memory::MemoryBuffers& buffers) {
        // Each call makes a new SavedGroupFiles for the same folder, so a second MemoryBuffers
        // finds the files the first one left.
        buffers.backup.keepCopiesOnDisk(memory::SavedGroupFiles("groups"));
        buffers.backup.setMemorySerial(kMemorySerial);
    }
    static std::size_t filesOnDisk() {
        return memory::SavedGroupFiles("groups").leftoversOf(kMemorySerial).size();
    }

    // Erases the cal slots of the reserved group while the line goes dead after `lineWrites`
    // line writes, as a pulled cable or a killed program leaves it.
    rvx::Status eraseCalSlotsCutAfter(int lineWrites) {
        int written = 0;
        // Every write is counted, whatever its code; once the count passes lineWrites, every later
        // request is dropped.
        line_.lossy->lose = [&, lineWrites](std::uint8_t) { return ++written > lineWrites; };
        memory::KeepErasedList slots;
        // Blocks 2 to 7 are listed to stay erased; the other blocks of the group, 0 and 1, are
        // written back after the erase.
        for (int block = 2; block < 8; ++block) slots.add(block);
        rvx::Status erased = memory::eraseBlockGroup(*line_.link, line_.buffers.backup,
                                                     {0, 0, 2, 0}, EraseRestore::List, slots);
        // Cleared before written goes out of scope, since the filter holds it by reference and
        // later calls must reach the simulator.
        line_.lossy->lose = nullptr;
        return erased;
    }

    MemoryLine line_;
};

TEST_F(SavedGroupTest, FileHoldsTheGroupAndItsPlace) {
    const memory::SavedGroupFiles files("groups");
    // The place stored with the bytes is chip 1, sector 3, block 16, although the bytes come from
    // chip 0, sector 0; the file keeps the place it is given.
    memory::SavedGroup group{kMemorySerial, 1, 3, 16, {}};
    for (const Bytes& block : line_.group(0))
        group.bytes.insert(group.bytes.end(), block.begin(), block.end());
    ASSERT_TRUE(files.save(group));
    ASSERT_EQ(files.leftoversOf(kMemorySerial).size(), 1u);
    // A different serial finds none of these files.
    EXPECT_TRUE(files.leftoversOf(kMemorySerial + 1).empty());
    const auto loaded = files.load(files.leftoversOf(kMemorySerial).front());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(loaded->chip, 1);
    EXPECT_EQ(loaded->sector, 3);
    EXPECT_EQ(loaded->firstBlock, 16);
    EXPECT_EQ(loaded->bytes, group.bytes);

    // A file cut short is refused, never written back.
    const fs::path file = files.fileOf(kMemorySerial, 1, 3, 16);
    // Drops the last byte so the file no longer holds a whole group.
    fs::resize_file(file, fs::file_size(file) - 1);
    EXPECT_FALSE(files.load(file));
}

TEST_F(SavedGroupTest, FinishedEraseLeavesNoFile) {
    // A million writes are never reached, so the erase runs to its end.
    EXPECT_TRUE(eraseCalSlotsCutAfter(1'000'000));
    EXPECT_EQ(filesOnDisk(), 0u);
    // Block 2 is on the list, so it stays erased: 8192 bytes of 0xFF.
    EXPECT_EQ(line_.block(0, 0, 2), Bytes(8192, 0xFF));
}

TEST_F(SavedGroupTest, ReleasedCopyWaitsForTheCaller) {
    // With UntilReleased the file outlives a finished erase until releaseSavedCopy is called.
    ASSERT_TRUE(memory::eraseBlockGroup(*line_.link, line_.buffers.backup, {0, 0, 0, 0},
                                        EraseRestore::Others, {},
                                        memory::SavedCopy::UntilReleased));
    EXPECT_EQ(filesOnDisk(), 1u);
    ASSERT_TRUE(line_.buffers.backup.releaseSavedCopy());
    EXPECT_EQ(filesOnDisk(), 0u);
}

TEST_F(SavedGroupTest, EraseCutMidRestoreIsPutBackOnTheNextConnect) {
    const std::vector<Bytes> before = line_.group(0);
    const rvx::Status erased = eraseCalSlotsCutAfter(100);  // blocks 0 and 1 half written back
    ASSERT_FALSE(erased);
    // The error tells the user that a copy is kept on this computer.
    EXPECT_NE(erased.error().message.find("A copy of the blocks is kept"), std::string::npos);
    ASSERT_NE(line_.group(0), before);
    EXPECT_EQ(filesOnDisk(), 1u);

    // The same memory module connected again, by a program that knows nothing of the erase.
    memory::MemoryBuffers again;
    // Fresh buffers that saw no erase, pointed at the same folder as before.
    keepCopies(again);
    line_.user.events.clear();
    // The scripted answer is no to the one yes/no question.
    line_.user.answers = {false};
    ASSERT_TRUE(memory::updateMemoryInfo(*line_.link, line_.toolString, again, line_.user));
    ASSERT_EQ(line_.user.textsOf(Kind::YesNo).size(), 1u);
    EXPECT_EQ(line_.user.textsOf(Kind::YesNo).front(),
              "An erase of the tool's memory did not finish: chip 0, sector 0, blocks 0 to 7. "
              "The blocks as they were before it are kept on this computer. Put them back now?");
    EXPECT_EQ(filesOnDisk(), 1u) << "No keeps the copy for the next connect";

    line_.user.answers = {true};
    // Answering yes writes the group back from the file, deletes the file and shows one notice.
    ASSERT_TRUE(memory::updateMemoryInfo(*line_.link, line_.toolString, again, line_.user));
    EXPECT_EQ(line_.group(0), before);
    EXPECT_EQ(filesOnDisk(), 0u);
    EXPECT_EQ(line_.user.textsOf(Kind::Notice),
              std::vector<std::string>{"The blocks have been put back."});
}

TEST_F(SavedGroupTest, CopyNotPutBackRefusesAnotherEraseOfTheGroup) {
    ASSERT_FALSE(eraseCalSlotsCutAfter(100));
    const std::vector<Bytes> cut = line_.group(0);
    // An erase that would finish is refused while the cut erase's copy is still on disk.
    const rvx::Status again = eraseCalSlotsCutAfter(1'000'000);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().kind, rvx::ErrorKind::Refused);
    EXPECT_EQ(line_.group(0), cut) << "nothing erased";
    EXPECT_EQ(filesOnDisk(), 1u);
}

TEST_F(SavedGroupTest, RefusedDeleteAllCalsSaysWhy) {
    ASSERT_FALSE(eraseCalSlotsCutAfter(100));
    line_.user.events.clear();
    line_.user.answers = {true};
    memory::SaveCalsGrid grid;
    memory::CalStorage cals{*line_.link, line_.toolString, line_.user, line_.buffers.backup,
                            line_.buffers.keepErased};
    // deleteAllCals stops on the leftover copy. Its first error gives that reason, and it reports
    // no communications error, since the line itself works.
    ASSERT_FALSE(memory::deleteAllCals(cals, grid));
    const auto errors = line_.user.textsOf(Kind::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors[0].starts_with("An earlier erase of these blocks did not finish"))
        << errors[0];
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Communications error. Please re-connect"),
              0);
}

TEST_F(SavedGroupTest, GroupThatCannotBeSavedIsNotErased) {
    // A folder that cannot be created, so the copy cannot be written before the erase.
    line_.buffers.backup.keepCopiesOnDisk(memory::SavedGroupFiles("/proc/no-such-folder"));
    const std::vector<Bytes> before = line_.group(0);
    const rvx::Status erased = eraseCalSlotsCutAfter(1'000'000);
    ASSERT_FALSE(erased);
    EXPECT_EQ(erased.error().kind, rvx::ErrorKind::Refused);
    EXPECT_TRUE(erased.error().message.starts_with(
        "The blocks could not be saved on this computer, so nothing was erased. Unable to create "
        "directory /proc/no-such-folder"))
        << erased.error().message;
    // Nothing in the group changed, as the message says.
    EXPECT_EQ(line_.group(0), before);
}

}  // namespace
}  // namespace rvxmod::testing
