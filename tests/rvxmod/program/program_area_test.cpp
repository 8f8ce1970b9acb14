/*
 * Checks how planProgram turns grid rows into tool entries, each an end time and a sampling
 * interval counted in tenths of a second. It also checks how programBlockImage lays them into an
 * 8192-byte block image after the 4160-byte bad-block table. The image starts with a job start
 * entry ending at 300 tenths, followed by one 16-byte entry per plan entry. Each entry is a 4-byte
 * end time and a 2-byte interval, both big-endian, with the rest filled with 0xFF.
 * programEntriesIn and gridOfEntries read such a block back into entries and grid rows.
 */
#include "rvxmod/program/program_area.h"

#include <gtest/gtest.h>

namespace rvxmod::program {
namespace {

using Bytes = std::vector<std::uint8_t>;

ProgramGrid gridOf(std::initializer_list<ProgramRow> rows) {
    ProgramGrid grid;
    std::copy(rows.begin(), rows.end(), grid.rows.begin());
    return grid;
}

// Copies count bytes starting at offset; the caller must keep offset + count within the block.
Bytes bytesAt(const Bytes& block, std::size_t offset, std::size_t count) {
    return {block.begin() + static_cast<long>(offset),
            block.begin() + static_cast<long>(offset + count)};
}

TEST(ProgramArea, OneSecondForTwoHoursFollowsTheJobStartEntry) {
    ProgramGrid grid = gridOf({{"1", "2", ""}});
    const auto plan = planProgram(grid);
    ASSERT_TRUE(plan.ok());
    // 2 h is 72000 tenths, and the 300 tenths of the start entry before it make 72300; a 1 s rate
    // is 10 tenths.
    EXPECT_EQ(plan->entries, (std::vector<ProgramEntry>{{72300, 10}}));
    EXPECT_FALSE(plan->slowestRateUsed);

    Bytes before(8192);
    // A known nonzero pattern shows which bytes the image copies over from before.
    for (std::size_t i = 0; i < before.size(); ++i) before[i] = static_cast<std::uint8_t>(i * 7);
    const Bytes image = programBlockImage(before, *plan);
    EXPECT_EQ(bytesAt(image, 0, 4160), bytesAt(before, 0, 4160));  // the bad-block table
    // 0x012C is 300 and 0x0A is 10: this is the start entry.
    Bytes expected{0x00, 0x00, 0x01, 0x2C, 0x00, 0x0A};
    expected.resize(16, 0xFF);
    EXPECT_EQ(bytesAt(image, 4160, 16), expected);
    expected = {0x00, 0x01, 0x1A, 0x6C, 0x00, 0x0A};  // 72300 tenths, 1 s
    expected.resize(16, 0xFF);
    EXPECT_EQ(bytesAt(image, 4176, 16), expected);
    // Everything after the last entry is left erased.
    EXPECT_EQ(bytesAt(image, 4192, 8192 - 4192), Bytes(8192 - 4192, 0xFF));
    EXPECT_EQ(lastProgramLine(*plan), 66);  // 4192 / 64 + 1
}

TEST(ProgramArea, EndTimesAddUpTheTruncatedDurations) {
    ProgramGrid grid = gridOf({{"1", "0.5", ""}, {"10", "0.00001", ""}, {"2", "24", ""}});
    const auto plan = planProgram(grid);
    ASSERT_TRUE(plan.ok());
    // 0.5 h = 18000 tenths; 0.00001 h = 0.36 tenths, cut to 0.
    EXPECT_EQ(plan->entries, (std::vector<ProgramEntry>{{18300, 10}, {18300, 100}, {882300, 20}}));
}

TEST(ProgramArea, RatesAreKeptWithinWhatTheToolCanSample) {
    // 0.05 s is below one tenth, and 7000 s is above 65534 tenths, the largest interval stored
    // here. Both are moved to the limit, and the grid rows are rewritten to show the corrected
    // rate.
    ProgramGrid grid = gridOf({{"0.05", "1", ""}, {"7000", "10", ""}, {"6553.4", "10", ""}});
    const auto plan = planProgram(grid);
    ASSERT_TRUE(plan.ok());
    EXPECT_EQ(plan->entries[0].interval, 1);
    EXPECT_EQ(plan->entries[1].interval, 65534);
    EXPECT_EQ(plan->entries[2].interval, 65534);
    EXPECT_TRUE(plan->slowestRateUsed);
    EXPECT_EQ(grid.rows[0].rate, "0.1");
    // The samples follow the corrected rate: 1 h / 0.1 s = 36000.
    EXPECT_EQ(grid.rows[0].samples, "36000");
    EXPECT_EQ(grid.rows[1].rate, "6553.4");
    EXPECT_EQ(grid.rows[2].rate, "6553.4");
}

TEST(ProgramArea, AProgramPastTheToolsClockIsRefused) {
    // End times fill a 4-byte field. 119304 h is 4294944000 tenths, and adding the 300 of the
    // start entry still fits below 2^32, while one more hour does not. The refusal message names
    // the 119304 figure.
    ProgramGrid grid = gridOf({{"1", "100000", ""}, {"1", "19305", ""}});
    const auto plan = planProgram(grid);
    ASSERT_FALSE(plan.ok());
    EXPECT_NE(plan.error().message.find("119304"), std::string::npos);
    grid.rows[1].duration = "19304";
    EXPECT_TRUE(planProgram(grid).ok());
}

TEST(ProgramArea, ReadsBackWithOneDecimalUntilAnErasedEntry) {
    ProgramGrid grid = gridOf({{"1", "2", ""}, {"0.5", "1.25", ""}});
    const auto plan = planProgram(grid);
    ASSERT_TRUE(plan.ok());
    const Bytes image = programBlockImage(Bytes(8192, 0xFF), *plan);
    const std::vector<ProgramEntry> entries = programEntriesIn(image);
    // Reading stops at the first erased entry and leaves out the start entry, giving back exactly
    // the planned entries.
    EXPECT_EQ(entries, plan->entries);

    const ProgramGrid back = gridOfEntries(entries);
    // Values come back with one decimal, and the samples are recounted from the values as shown.
    EXPECT_EQ(back.rows[0], (ProgramRow{"1.0", "2.0", "7200"}));
    // 1.25 h shows as "1.3", and 1.3 h × 3600 / 0.5 s = 9360, so the recount uses the shown value.
    EXPECT_EQ(back.rows[1], (ProgramRow{"0.5", "1.3", "9360"}));
    EXPECT_EQ(back.rows[2], (ProgramRow{}));
}

TEST(ProgramArea, AnErasedBlockHoldsNoProgramAndAFullOneFillsTheGrid) {
    EXPECT_TRUE(programEntriesIn(Bytes(8192, 0xFF)).empty());
    // An all-zero block has no erased entry to stop at, so reading ends at the grid's row count
    // instead.
    Bytes full(8192, 0x00);  // every entry looks written
    EXPECT_EQ(programEntriesIn(full).size(), static_cast<std::size_t>(kIntervalRows));
}

}  // namespace
}  // namespace rvxmod::program
