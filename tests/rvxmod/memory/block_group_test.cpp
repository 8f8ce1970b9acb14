/*
 * Checks that eraseBlockGroup erases only the intended blocks of an eight-block group and writes
 * the others back from the backup buffer. Each test takes a MemoryLine with a simulated flash,
 * link and buffers, fills the blocks with known patterns, records the group, runs the erase and
 * compares the group again. The restore tests drop link commands through the lossy hook. A restore
 * that stops partway must be reported, and the backup must still hold all eight blocks so
 * RestoreBlocks can finish later. A group that cannot be fully backed up must not be erased.
 */
#include "rvxmod/memory/block_group.h"

#include <gtest/gtest.h>

#include "tests/rvxmod/memory/flash_patterns.h"
#include "tests/rvxmod/memory/memory_line.h"

namespace rvxmod::testing {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using memory::EraseRestore;

// Message that the erase is expected to return when writing the neighbours back fails partway.
constexpr const char* kLostData = "Error while erasing - Some data may have been lost.";

// An erased block reads back as 8192 bytes of 0xFF; blocks listed in endErased must equal this
// afterwards.
const Bytes kErasedBlock(8192, 0xFF);

// One parameter row: the block to erase, the restore mode, the blocks added to the keep-erased
// list, and the blocks expected to be erased at the end.
struct EraseCase {
    const char* name;
    int block;
    EraseRestore restore;
    std::vector<int> keepErased;
    std::vector<int> endErased;  // every other block of the group keeps its bytes
};

// With List, every kept block ends erased, e.g. block 2 is the target but 5 is also in the list.
// With None nothing is written back, so erasing block 9 clears all of blocks 8 to 15.
const EraseCase kEraseCases[] = {
    {"OneCalSlot", 3, EraseRestore::Others, {}, {3}},
    {"InTheJobArea", 13, EraseRestore::Others, {}, {13}},
    {"ChosenCalSlots", 2, EraseRestore::List, {2, 5}, {2, 5}},
    {"AllCalSlots", 2, EraseRestore::List, {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}},
    {"WholeGroup", 9, EraseRestore::None, {}, {8, 9, 10, 11, 12, 13, 14, 15}},
};

class BlockGroupErase : public ::testing::TestWithParam<EraseCase> {};

TEST_P(BlockGroupErase, LeavesOnlyTheChosenBlocksErased) {
    const EraseCase& c = GetParam();
    MemoryLine line;
    // Rounds down to the group start, e.g. block 13 gives 8 and block 3 gives 0.
    const int first = c.block - c.block % 8;
    for (int b = first; b < first + 8; ++b) {
        // Fill value b + 1 (1 to 16 here) makes each block differ from its neighbours and from the
        // 0xFF erased value.
        fillBlock(line.flash(), {0, 0, b, 0}, static_cast<std::uint8_t>(b + 1));
    }
    const std::vector<Bytes> before = line.group(first);
    memory::KeepErasedList keep;
    // A refused add would leave the list short and the expectations wrong, so the test stops
    // there.
    for (int b : c.keepErased) ASSERT_TRUE(keep.add(b));

    EXPECT_TRUE(memory::eraseBlockGroup(*line.link, line.buffers.backup, {0, 0, c.block, 0},
                                        c.restore, keep));

    const std::vector<Bytes> after = line.group(first);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(first + i);
        const bool erased =
            std::find(c.endErased.begin(), c.endErased.end(), first + i) != c.endErased.end();
        EXPECT_EQ(after[static_cast<std::size_t>(i)],
                  erased ? kErasedBlock : before[static_cast<std::size_t>(i)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockGroupErase, ::testing::ValuesIn(kEraseCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BlockGroupRestore, FailingMidwayIsReportedAndTheBackupStaysToFinishIt) {
    MemoryLine line;
    fillReservedGroup(line.flash());
    const std::vector<Bytes> before = line.group(0);
    int lineWrites = 0;
    // Returning true drops the command: the first 300 line writes go through and every later one
    // is lost, so the erase happens but the write-back stops before it ends.
    line.lossy->lose = [&](std::uint8_t code) {
        return code == link::kSetLine && ++lineWrites > 300;  // the link drops out mid-restore
    };

    const rvx::Status erased = memory::eraseBlockGroup(*line.link, line.buffers.backup,
                                                       {0, 0, 3, 0}, EraseRestore::Others);
    ASSERT_FALSE(erased);
    EXPECT_EQ(erased.error().message, kLostData);
    EXPECT_TRUE(line.buffers.backup.restoreFailed());
    // Block 7 is expected not to have been written back, which shows the restore really stopped
    // early.
    EXPECT_NE(line.group(0)[7], before[7]);
    for (int i = 0; i < 8; ++i) {
        // The backup must still hold the original bytes of all eight blocks, block 3 included.
        const auto held = line.buffers.backup.block(i);
        EXPECT_EQ(Bytes(held.begin(), held.end()), before[static_cast<std::size_t>(i)]);
    }

    // With the hook cleared every command goes through again, so the held backup can be written
    // out in full.
    line.lossy->lose = nullptr;
    EXPECT_TRUE(line.buffers.backup.RestoreBlocks(*line.link, 0, 0, 0, 3));
    EXPECT_FALSE(line.buffers.backup.restoreFailed());
    std::vector<Bytes> expected = before;
    expected[3] = kErasedBlock;
    EXPECT_EQ(line.group(0), expected);
}

TEST(BlockGroupRestore, GroupThatCannotBeBackedUpIsNotErased) {
    MemoryLine line;
    fillReservedGroup(line.flash());
    const std::vector<Bytes> before = line.group(0);
    int blockReads = 0;
    // Only the first five block reads are answered, so the backup stops at five blocks and the
    // erase must not go ahead.
    line.lossy->lose = [&](std::uint8_t code) {
        return code == link::kReadBlock && ++blockReads > 5;
    };
    EXPECT_FALSE(memory::eraseBlockGroup(*line.link, line.buffers.backup, {0, 0, 0, 0},
                                         EraseRestore::Others));
    EXPECT_EQ(line.buffers.backup.blocksHeld(), 5);
    EXPECT_EQ(line.group(0), before);
}

TEST(BlockGroupRestore, BackupBlockCopiesBlockZero) {
    MemoryLine line;
    fillReservedGroup(line.flash());
    std::vector<std::uint8_t> copy;
    // The copy must equal chip 0, sector 0, block 0 byte for byte.
    ASSERT_TRUE(memory::BackupBlock(*line.link, copy));
    EXPECT_EQ(copy, line.block(0, 0, 0));
}

}  // namespace
}  // namespace rvxmod::testing
