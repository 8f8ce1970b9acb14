#include "veltrix/gradients/tvd_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace veltrix {
namespace {

using Survey = std::vector<std::pair<std::string, std::string>>;

// Stops with the given depth texts and a deviated well with the given survey.
StopGradients deviatedWell(const std::vector<std::string>& depths, const Survey& survey) {
    StopGradients gradients;
    for (std::size_t stop = 0; stop < depths.size(); ++stop) {
        gradients.table.setCell(static_cast<int>(stop), GradientTable::DepthColumn, depths[stop]);
    }
    gradients.stops.nextStop = static_cast<int>(depths.size()) + 1;
    gradients.deviated = true;
    gradients.tvd.setPointCount(static_cast<int>(survey.size()));
    for (std::size_t row = 0; row < survey.size(); ++row) {
        gradients.tvd.setCell(static_cast<int>(row), TvdTable::MeasuredDepthColumn,
                              survey[row].first);
        gradients.tvd.setCell(static_cast<int>(row), TvdTable::TrueVerticalDepthColumn,
                              survey[row].second);
    }
    return gradients;
}

std::string tvdOf(const StopGradients& gradients, int row) {
    return gradients.table.cell(row, GradientTable::TvdColumn);
}

TEST(TvdFill, InterpolatesOnTheLineFromTheFirstSurveyRowToTheFirstRowAtOrBelow) {
    struct Case {
        const char* depth;
        const char* expected;
    };
    const Survey straight{{"0", "0"}, {"10000", "9000"}};
    // 9000 + 0.9 × (5000 − 10000); a table depth gives its TVD; row 1 itself gives TVD = MD.
    for (const Case& c :
         {Case{"5000", "4500"}, Case{"10000", "9000"}, Case{"0", "0"}, Case{"2500.5", "2250.45"}}) {
        StopGradients gradients = deviatedWell({c.depth}, straight);
        ASSERT_TRUE(fillTvd(gradients, '.').ok()) << c.depth;
        EXPECT_EQ(tvdOf(gradients, 0), c.expected) << c.depth;
    }
    // Both scans start at row 1: between rows 2 and 3 the line still runs from row 1.
    StopGradients bent = deviatedWell({"1500"}, {{"0", "0"}, {"1000", "1000"}, {"2000", "1500"}});
    ASSERT_TRUE(fillTvd(bent, '.').ok());
    EXPECT_EQ(tvdOf(bent, 0), "1125");
}

TEST(TvdFill, AStopOutsideTheSurveyFollowsItsNearestSegment) {
    const Survey survey{{"1000", "1000"}, {"5000", "4200"}, {"10000", "9000"}};
    StopGradients gradients = deviatedWell({"12000", "500", "12000"}, survey);
    ASSERT_TRUE(fillTvd(gradients, '.').ok());
    EXPECT_EQ(tvdOf(gradients, 0), "10920");  // 9000 + 0.96 × 2000, not the previous stop's point
    EXPECT_EQ(tvdOf(gradients, 1), "600");    // 4200 + 0.8 × (500 − 5000)
    EXPECT_EQ(tvdOf(gradients, 2),
              "10920");  // the same stop gets the same TVD whatever came before

    // A survey of one depth has no segment: TVD = MD.
    StopGradients single = deviatedWell({"12000"}, {{"100", "90"}});
    ASSERT_TRUE(fillTvd(single, '.').ok());
    EXPECT_EQ(tvdOf(single, 0), "12000");
}

TEST(TvdFill, EqualSurveyDepthsNeverDivideByZero) {
    // The two deepest rows share a depth; below them the segment reaches back to a distinct one.
    StopGradients gradients = deviatedWell(
        {"7000", "6000"}, {{"0", "0"}, {"5000", "4000"}, {"6000", "5000"}, {"6000", "5500"}});
    ASSERT_TRUE(fillTvd(gradients, '.').ok());
    EXPECT_EQ(tvdOf(gradients, 0), "6000");  // 5000 + 1 × (7000 − 6000)
    EXPECT_EQ(tvdOf(gradients, 1), "5000");
    StopGradients flat = deviatedWell({"7000"}, {{"6000", "5000"}, {"6000", "5500"}});
    ASSERT_TRUE(fillTvd(flat, '.').ok());
    EXPECT_EQ(tvdOf(flat, 0), "7000");
}

TEST(TvdFill, WithoutADeviatedSurveyCopiesTheDepthTexts) {
    StopGradients gradients = deviatedWell({"1234,50", " "}, {{"0", "-1"}});
    ASSERT_TRUE(fillTvd(gradients, ',').ok());  // a negative first TVD disables the survey
    EXPECT_EQ(tvdOf(gradients, 0), "1234,50");
    EXPECT_EQ(tvdOf(gradients, 1), " ");

    gradients.deviated = false;
    gradients.tvd.setCell(0, TvdTable::TrueVerticalDepthColumn, "not a number");
    gradients.table.setCell(0, GradientTable::DepthColumn, "999.9");
    ASSERT_TRUE(fillTvd(gradients, '.').ok());
    EXPECT_EQ(tvdOf(gradients, 0), "999.9");
}

TEST(TvdFill, ACellWithoutANumberEndsTheFillKeepingTheStopsBefore) {
    // The scan for 12000 reads past the filled rows into an empty one.
    StopGradients gradients =
        deviatedWell({"5000", "12000", "6000"}, {{"0", "0"}, {"10000", "9000"}, {"", ""}});
    const rvx::Status filled = fillTvd(gradients, '.');
    ASSERT_FALSE(filled.ok());
    EXPECT_EQ(filled.error().message, "'' is not a valid floating point value");
    EXPECT_EQ(tvdOf(gradients, 0), "4500");
    EXPECT_EQ(tvdOf(gradients, 2), "");

    StopGradients blankDepth = deviatedWell({" "}, {{"0", "0"}});
    EXPECT_EQ(fillTvd(blankDepth, '.').error().message, "' ' is not a valid floating point value");
    StopGradients emptyFirstRow = deviatedWell({"10"}, {{"", ""}, {"10", "10"}});
    EXPECT_FALSE(fillTvd(emptyFirstRow, '.').ok());
}

TEST(TvdTable, PointCountSizesTheTableWithinItsRange) {
    TvdTable table;
    EXPECT_EQ(table.pointCount(), 5);
    for (int row = 0; row < 5; ++row) table.setCell(row, 0, std::to_string(row + 1));
    table.setPointCount(3);
    ASSERT_EQ(table.pointCount(), 3);
    EXPECT_EQ(table.cell(2, 0), "3");
    table.setPointCount(4);
    EXPECT_EQ(table.cell(3, 0), "");  // point 4 was dropped, not kept
    table.setPointCount(0);
    EXPECT_EQ(table.pointCount(), 1);
    table.setPointCount(5000);
    EXPECT_EQ(table.pointCount(), 1000);
    EXPECT_STREQ(TvdTable::headers()[1], "True Vertical Depth");
}

}  // namespace
}  // namespace veltrix
