/*
 * Checks thinPlot against a literal copy of the thinning rule, over every size up to 120 points
 * and every step up to 12. It also checks the share of points kept from 1000 and repeated
 * thinning. Every series must lose the same rows, and a shorter series only the rows it has.
 * parseReduceEvery accepts only whole numbers of one or more.
 */
#include "veltrix/reducers/plot_thinning.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace veltrix {
namespace {

// The rule as written: delete at index i of the shrinking lists while i still advances.
std::vector<double> thinnedLiterally(std::vector<double> points, int every) {
    // counter counts deletions since the last kept point; i starts at 1, so the first point is
    // never deleted.
    int counter = 1;
    std::size_t i = 1;
    std::size_t bound = points.size();
    do {
        if (counter < every) {
            // Each erase shifts the next point into slot i, and i still advances, so that point is
            // skipped. Traced for 12 points with every 2: values 1, 4, 7 and 10 go, which leaves
            // {0,2,3,5,6,8,9,11}.
            if (i < bound && points.size() > 1) points.erase(points.begin() + static_cast<long>(i));
            ++counter;
            // bound follows the shrinking size, so a later i past the end erases nothing.
            bound = points.size();
        } else {
            counter = 1;
        }
        ++i;
    } while (static_cast<long>(i) <= static_cast<long>(points.size()) - 1);
    return points;
}

std::vector<double> numbered(std::size_t count) {
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = static_cast<double>(i);
    return values;
}

// Each series gets x equal to y, so a check on y also shows which rows were removed from x.
PlotCopy copyOf(const std::vector<std::vector<double>>& ys) {
    PlotCopy copy;
    for (const auto& y : ys) copy.series.push_back({y, y});
    return copy;
}

TEST(PlotThinning, KeepsWhatTheRuleAsWrittenKeepsForEverySizeAndStep) {
    for (std::size_t count = 0; count <= 120; ++count) {
        for (int every = 1; every <= 12; ++every) {
            PlotCopy copy = copyOf({numbered(count), numbered(count)});
            thinPlot(copy, every);
            // Two equal series are thinned, and the second one is checked, so the rows removed
            // must match across series.
            EXPECT_EQ(copy.series[1].y, thinnedLiterally(numbered(count), every))
                << count << " points, every " << every;
        }
    }
}

struct ShareCase {
    int every;
    std::size_t kept;
};

class ThousandPoints : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ThousandPoints, KeepsTheShareOfOnePass) {
    PlotCopy copy = copyOf({numbered(1000), numbered(1000)});
    thinPlot(copy, GetParam().every);
    // every 1 deletes nothing (counter is never below 1); every 2 deletes one point in three,
    // which keeps 667 of 1000.
    EXPECT_EQ(copy.pointCount(), GetParam().kept);
    // The first point survives at every step.
    EXPECT_EQ(copy.series[1].y.front(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Steps, ThousandPoints,
                         ::testing::Values(ShareCase{1, 1000}, ShareCase{2, 667}, ShareCase{3, 600},
                                           ShareCase{10, 526}));

TEST(PlotThinning, DeletesTheIndicesOfTheRuleAndThinsAgainOnTheNextPress) {
    PlotCopy copy = copyOf({numbered(12), numbered(12)});
    thinPlot(copy, 2);
    // A second press thins the already thinned list again, using the new step on its new indices.
    EXPECT_EQ(copy.series[1].y, (std::vector<double>{0, 2, 3, 5, 6, 8, 9, 11}));
    thinPlot(copy, 3);
    EXPECT_EQ(copy.series[1].y, (std::vector<double>{0, 3, 6, 8, 11}));
}

TEST(PlotThinning, EverySeriesLosesTheSameRowsAndAShorterOneOnlyThoseItHas) {
    PlotCopy copy = copyOf({numbered(10), numbered(10), numbered(10), numbered(4)});
    thinPlot(copy, 2);
    const std::vector<double> expected{0, 2, 3, 5, 6, 8, 9};
    EXPECT_EQ(copy.series[0].y, expected);
    EXPECT_EQ(copy.series[0].x, expected);
    EXPECT_EQ(copy.series[2].y, expected);
    // The four-point series loses index 1, and index 3 no longer exists after that deletion, so
    // {0,2,3} remains.
    EXPECT_EQ(copy.series[3].y, (std::vector<double>{0, 2, 3}));
}

TEST(PlotThinning, ASecondSeriesWithoutPointsLeavesTheFirstToCountAndThin) {
    PlotCopy copy = copyOf({numbered(1000), {}});
    thinPlot(copy, 2);
    // The count and the thinning come from the first series; the empty second series stays empty.
    EXPECT_EQ(copy.pointCount(), 667u);
    EXPECT_TRUE(copy.series[1].y.empty());
}

struct EveryText {
    const char* text;
    bool accepted;
    int value;
};

class ReduceEveryTexts : public ::testing::TestWithParam<EveryText> {};

TEST_P(ReduceEveryTexts, AcceptWholeNumbersOfOneOrMore) {
    const rvx::Result<int> every = parseReduceEvery(GetParam().text);
    ASSERT_EQ(every.ok(), GetParam().accepted) << GetParam().text;
    if (every.ok()) {
        EXPECT_EQ(*every, GetParam().value);
    } else {
        EXPECT_FALSE(every.error().message.empty());
    }
}

// Surrounding spaces are allowed, but zero, negatives, fractions, empty text and words are
// rejected, each with a non-empty message.
INSTANTIATE_TEST_SUITE_P(Texts, ReduceEveryTexts,
                         ::testing::Values(EveryText{"1", true, 1}, EveryText{" 10 ", true, 10},
                                           EveryText{"0", false, 0}, EveryText{"-3", false, 0},
                                           EveryText{"2.5", false, 0}, EveryText{"", false, 0},
                                           EveryText{"abc", false, 0}));

}  // namespace
}  // namespace veltrix
