/*
 * Reads a bad block table through a MemoryLine whose simulated flash holds the table in chip 0,
 * sector 0, block 0. getBBT fills the bad block map from it. readBBTable and showBBT turn the map
 * into text lines per chip and sector, with a closing percentage and warnings. A missing or
 * unreadable table must be reported to the user, give no text and clear marks left in the map.
 */
#include "rvxmod/memory/bad_block_map.h"

#include <gtest/gtest.h>

#include "rvxmod/sim/bad_block_table.h"
#include "tests/rvxmod/memory/memory_line.h"

namespace rvxmod::testing {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

// Always writes into chip 0, sector 0, block 0, where the table lives.
void writeLine(sim::FlashImage& flash, int line, Bytes bytes) {
    flash.writeLine({0, 0, 0, line}, bytes);
}

// A table that marks only block 8 of chip 0, sector 0 bad.
void writeTableWithBlock8Bad(sim::FlashImage& flash, int sectors) {
    // First byte 0x88 marks a table as present; the values 0x00, 0x87 and 0xFF used in
    // MissingTable are taken as no table.
    Bytes head(64, 0xFF);
    head[0] = 0x88;
    writeLine(flash, 0, head);
    for (int sector = 0; sector < sectors; ++sector) {
        Bytes bitmap(64, 0xFF);
        // A cleared bit marks a bad block: byte 1, bit 0 is block 1 * 8 + 0 = 8 of sector 0.
        if (sector == 0) bitmap[1] = 0xFE;
        writeLine(flash, 1 + sector, bitmap);
    }
}

// One 32-sized chip with two sectors of 256 blocks; chips 1 to 7 are reported as not responding,
// and 1 bad of 512 blocks rounds down to 0%.
TEST(BadBlockTable, OneChipMemoryShowsItsSectorsAndTheAbsentChips) {
    MemoryLine line({32});
    writeTableWithBlock8Bad(line.flash(), 2);
    ASSERT_TRUE(memory::getBBT(*line.link, line.toolString.Memory, line.buffers.badBlocks));

    std::string sector0(256, '|');
    sector0[8] = 'B';
    std::vector<std::string> expected{"",      " Chip: 0",    "  Sector: 0",
                                      sector0, "  Sector: 1", std::string(256, '|')};
    for (int chip = 1; chip < 8; ++chip) {
        expected.insert(expected.end(), {"", " Chip: " + std::to_string(chip),
                                         "  Chip not responding. All bad blocks."});
    }
    // One bad block among the 512 of the present chip.
    expected.insert(expected.end(), {"", "********************", "0% of total blocks are bad."});
    EXPECT_EQ(memory::readBBTable(*line.link, line.toolString, line.buffers.badBlocks, line.user),
              expected);
    EXPECT_TRUE(line.buffers.badBlocks.isBad(0, 0, 8));
    EXPECT_FALSE(line.buffers.badBlocks.isBad(0, 0, 9));
}

TEST(BadBlockTable, SimulatorBadBlocksComeBackThroughTheTable) {
    // Chips 0 and 2 are present and chip 1 is absent; the bad blocks are marked in the simulator
    // and written into its table, so they reach the map only by reading that table back.
    MemoryLine line({32, 0, 32});
    const std::vector<sim::FlashAddress> bad{{0, 0, 3, 0},   {0, 1, 255, 0}, {2, 1, 17, 0},
                                             {2, 0, 100, 0}, {2, 0, 101, 0}, {2, 0, 102, 0}};
    for (const auto& at : bad) line.flash().markBad(at);
    sim::writeBadBlockTable(line.flash());
    ASSERT_TRUE(memory::getBBT(*line.link, line.toolString.Memory, line.buffers.badBlocks));
    int badCount = 0;
    for (int chip : {0, 2}) {
        for (int sector = 0; sector < 2; ++sector) {
            for (int block = 0; block < 256; ++block) {
                const bool expected = std::any_of(bad.begin(), bad.end(), [&](const auto& at) {
                    return at.chip == chip && at.sector == sector && at.block == block;
                });
                EXPECT_EQ(line.buffers.badBlocks.isBad(chip, sector, block), expected);
                badCount += expected ? 1 : 0;
            }
        }
    }
    const auto memo = memory::showBBT(line.toolString.Memory, line.buffers.badBlocks);
    // 6 of 1024 blocks: 0.59 % rounds to 1; block 3 is one of the reserved blocks.
    EXPECT_EQ(badCount, 6);
    EXPECT_EQ(memo[memo.size() - 2], "1% of total blocks are bad.");
    EXPECT_EQ(memo.back(), "A critical block in memory #1 (U2) is bad.");
}

// The parameter is the first byte written to the table's head line.
class MissingTable : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(MissingTable, IsReportedAndLeavesTheMapClear) {
    MemoryLine line({32});
    writeTableWithBlock8Bad(line.flash(), 2);
    // Set before reading so the test can show that a missing table clears old marks.
    line.buffers.badBlocks.setBad(0, 1, 7, true);  // left from an earlier reading
    Bytes head(64, 0xFF);
    head[0] = GetParam();
    // The table block is erased before the head is rewritten, so only the first byte differs from
    // a valid table.
    line.flash().eraseGroup({0, 0, 0, 0});
    writeLine(line.flash(), 0, head);

    // Reading succeeds even without a table; the absence shows up only when readBBTable reports
    // it.
    EXPECT_TRUE(memory::getBBT(*line.link, line.toolString.Memory, line.buffers.badBlocks));
    EXPECT_TRUE(memory::readBBTable(*line.link, line.toolString, line.buffers.badBlocks, line.user)
                    .empty());
    EXPECT_EQ(line.user.textsOf(Kind::Error),
              std::vector<std::string>{"Bad Block table not on tool"});
    EXPECT_FALSE(line.buffers.badBlocks.isBad(0, 1, 7));
}

INSTANTIATE_TEST_SUITE_P(FirstByte, MissingTable, ::testing::Values(0x00, 0x87, 0xFF));

TEST(BadBlockTable, UnreadableTableIsReported) {
    MemoryLine line({32});
    // Every kReadLine answer is lost, so the table cannot be read at all.
    line.lossy->lose = [](std::uint8_t code) { return code == link::kReadLine; };
    const rvx::Status read =
        memory::getBBT(*line.link, line.toolString.Memory, line.buffers.badBlocks);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "Could not read Bad Block table.");
    EXPECT_EQ(read.error().kind, rvx::ErrorKind::Timeout);
    // After the failed read, readBBTable gives no text lines and reports the same message to the
    // user.
    EXPECT_TRUE(memory::readBBTable(*line.link, line.toolString, line.buffers.badBlocks, line.user)
                    .empty());
    EXPECT_EQ(line.user.textsOf(Kind::Error),
              std::vector<std::string>{"Could not read Bad Block table."});
}

}  // namespace
}  // namespace rvxmod::testing
