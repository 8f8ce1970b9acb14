/*
 * Checks the memory-size query against a simulated memory module, and the usage percentage worked
 * out from a chip table. Each query case builds a MemoryLine from per-slot size codes and fills
 * the chip table with stale entries. It then queries over the link and compares the sectors of
 * every slot and the returned limits. The failure cases set the LossyPort filter to drop the size
 * request. The usage cases fill a MemoryObj by hand and need no line.
 */
#include "rvxmod/memory/memory_size.h"

#include <gtest/gtest.h>

#include "rvxmod/memory/memory_usage.h"
#include "tests/rvxmod/memory/memory_line.h"

namespace rvxmod::testing {
namespace {

// One size code per chip slot, the sectors each slot should get, and the expected highest sector.
// In these cases 128 gives 8 sectors, 64 gives 4, 32 gives 2, and 16 or 0 gives none.
struct SizeCase {
    std::array<std::uint8_t, 8> codes;
    std::array<int, 8> sectors;
    int highestSector;
};

class MemorySizeQuery : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MemorySizeQuery, GivesEachChipItsSectors) {
    MemoryLine line(GetParam().codes);
    // Every slot starts non-empty, so a slot with no chip shows 0 only if the query overwrites it.
    line.toolString.Memory.Chips.fill(memory::chipInfoOf(64));  // from an earlier tool
    const auto limits = memory::queryMemModule_Size(*line.link, line.toolString.Memory);
    ASSERT_TRUE(limits.ok());
    for (std::size_t chip = 0; chip < 8; ++chip) {
        const ChipInfo& info = line.toolString.Memory.Chips[chip];
        EXPECT_EQ(info.sectors, GetParam().sectors[chip]) << chip;
        // A slot with sectors has 256 blocks in each of them; an empty slot has none.
        EXPECT_EQ(info.blocksPerSector, GetParam().sectors[chip] > 0 ? 256 : 0) << chip;
    }
    // In the cases this is one less than the largest sector count of any chip: 8 sectors give 7, 2
    // give 1.
    EXPECT_EQ(limits->highestSector, GetParam().highestSector);
    EXPECT_EQ(limits->highestBlock, 255);
}

INSTANTIATE_TEST_SUITE_P(
    Chips, MemorySizeQuery,
    ::testing::Values(SizeCase{{128, 0, 0, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 0, 0}, 7},
                      SizeCase{{32, 64, 0, 128, 0, 0, 0, 16}, {2, 4, 0, 8, 0, 0, 0, 0}, 7},
                      SizeCase{{32, 32, 0, 0, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0, 0, 0}, 1}));

TEST(MemorySizeQueryFailure, UnansweredQueryLeavesNoChips) {
    MemoryLine line({64});
    // Every size request is dropped, so each try ends in the link's time-out.
    line.lossy->lose = [](std::uint8_t code) { return code == link::kGetMemorySize; };
    const auto limits = memory::queryMemModule_Size(*line.link, line.toolString.Memory);
    ASSERT_FALSE(limits);
    // The constructor put a 64 in chip 0, so the failed query clears the table rather than leaving
    // the old entry.
    EXPECT_EQ(line.toolString.Memory.Chips[0].sectors, 0);
    EXPECT_EQ(limits.error().message, "Communications error. Please re-connect");
    EXPECT_EQ(limits.error().kind, rvx::ErrorKind::Timeout);
}

TEST(MemorySizeQueryFailure, OneLostAnswerIsAskedForAgain) {
    MemoryLine line({64});
    int queries = 0;
    // queries counts only size requests, so 2 means exactly one retry after the first one was
    // lost.
    line.lossy->lose = [&](std::uint8_t code) {
        return code == link::kGetMemorySize && ++queries == 1;
    };
    ASSERT_TRUE(memory::queryMemModule_Size(*line.link, line.toolString.Memory));
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(line.toolString.Memory.Chips[0].sectors, 4);
}

struct UsageCase {
    int chip, sector, block;
    int percent;
};

class MemoryUsage : public ::testing::TestWithParam<UsageCase> {};

// Two 64-megabit chips: 8 x 4 x 256 = 8192 block places over the eight chip entries.
TEST_P(MemoryUsage, CountsBlocksBeforeThePosition) {
    MemoryObj memory;
    memory.Chips[0] = memory::chipInfoOf(64);
    memory.Chips[1] = memory::chipInfoOf(64);
    const UsageCase& c = GetParam();
    EXPECT_EQ(memory::calculateMemUsage(memory, c.chip, c.sector, c.block), c.percent);
}

// Blocks before each position: 8 of 8192 is 0.1 %, giving 0; sector 1 starts after 256 blocks,
// 3.125 %, giving 3; the last block of chip 1, sector 3 has 1024 + 768 + 255 = 2047 before it,
// 24.99 %, giving 25.
INSTANTIATE_TEST_SUITE_P(Positions, MemoryUsage,
                         ::testing::Values(UsageCase{0, 0, 8, 0}, UsageCase{0, 1, 0, 3},
                                           // 41 / 8192 = 0.50049 %: above the half
                                           UsageCase{0, 0, 41, 1},
                                           // 1024 + 20.48 blocks for 12.5 %: halves go to even
                                           UsageCase{1, 0, 0, 12}, UsageCase{1, 0, 41, 13},
                                           UsageCase{1, 3, 255, 25}));

}  // namespace
}  // namespace rvxmod::testing
