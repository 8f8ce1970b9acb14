/*
 * Checks the grid helpers. CalcNumSamples sets each row's samples to the duration in hours × 3600
 * over the rate in seconds, truncated, and clears the count when either field is blank or not a
 * number. programLength counts rows up to the first empty rate. insertRow and deleteRow shift the
 * rows below the given index and recount them, while an index outside the grid leaves it
 * unchanged.
 */
#include "rvxmod/program/program_grid.h"

#include <gtest/gtest.h>

namespace rvxmod::program {
namespace {

ProgramGrid gridOf(std::initializer_list<ProgramRow> rows) {
    ProgramGrid grid;
    std::copy(rows.begin(), rows.end(), grid.rows.begin());
    return grid;
}

struct CountCase {
    const char* name;
    ProgramRow row;
    const char* samples;
};

// 3600 / 7 = 514.28 is cut to 514, and a zero rate gives "0". A stale "99" is cleared, not kept,
// when a field is missing or not a number.
const CountCase kCountCases[] = {
    {"OneSecondForTwoHours", {"1", "2", ""}, "7200"},
    {"TenthSecondForAnHour", {"0.1", "1", ""}, "36000"},
    {"TruncatedNotRounded", {"7", "1", ""}, "514"},
    {"RateZeroCountsNothing", {"0", "5", ""}, "0"},
    {"DurationMissing", {"1", "", "99"}, ""},
    {"RateMissing", {"", "2", "99"}, ""},
    {"NotANumber", {"1a", "2", "99"}, ""},
};

class SampleCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SampleCount, IsDurationOverRateTruncated) {
    ProgramGrid grid = gridOf({GetParam().row});
    CalcNumSamples(grid);
    EXPECT_EQ(grid.rows[0].samples, GetParam().samples);
}

INSTANTIATE_TEST_SUITE_P(Cases, SampleCount, ::testing::ValuesIn(kCountCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ProgramGrid, EndsAtTheFirstEmptyRate) {
    // The empty rate in row 2 ends the program, even though row 3 has values.
    EXPECT_EQ(
        programLength(gridOf({{"1", "2", ""}, {"5", "1", ""}, {"", "3", ""}, {"2", "1", ""}})), 2);
    EXPECT_EQ(programLength(ProgramGrid{}), 0);
}

TEST(ProgramGrid, InsertRowEmptiesTheCurrentRowAndPushesTheRestDown) {
    ProgramGrid grid;
    // Rates run from 1 up to kIntervalRows, each for 1 hour.
    for (int i = 0; i < kIntervalRows; ++i)
        grid.rows[static_cast<std::size_t>(i)] = {std::to_string(i + 1), "1", ""};
    insertRow(grid, 1);
    EXPECT_EQ(grid.rows[0].rate, "1");
    EXPECT_EQ(grid.rows[1], (ProgramRow{}));
    EXPECT_EQ(grid.rows[2].rate, "2");
    // The shifted row gets a fresh count: 1 h / 2 s = 1800.
    EXPECT_EQ(grid.rows[2].samples, "1800");  // recounted
    // The last row now holds what was the row before it, 30, and the old last row's values are
    // gone.
    EXPECT_EQ(grid.rows.back().rate, "30");   // the last row's values dropped off
}

TEST(ProgramGrid, DeleteRowPullsTheRestUpAndEmptiesTheLastRow) {
    ProgramGrid grid = gridOf({{"1", "1", ""}, {"2", "1", ""}, {"3", "1", ""}});
    grid.rows.back() = {"9", "9", ""};
    deleteRow(grid, 0);
    EXPECT_EQ(grid.rows[0].rate, "2");
    EXPECT_EQ(grid.rows[1].rate, "3");
    // The last row's values move up one place.
    EXPECT_EQ(grid.rows[kIntervalRows - 2].rate, "9");
    EXPECT_EQ(grid.rows.back(), (ProgramRow{}));
}

TEST(ProgramGrid, RowsOutsideTheGridChangeNothing) {
    const ProgramGrid before = gridOf({{"1", "1", "3600"}});
    ProgramGrid grid = before;
    // -1 and kIntervalRows are each one step outside the valid indexes, 0 to kIntervalRows - 1.
    insertRow(grid, -1);
    deleteRow(grid, kIntervalRows);
    EXPECT_EQ(grid, before);
}

}  // namespace
}  // namespace rvxmod::program
