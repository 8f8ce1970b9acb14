/*
 * Tests that turn comma-separated word lists into chart options and data reports, and that check
 * which report items a job's data makes available. A list comes back in page order with repeats
 * dropped. The word "all" alone stands for every chart. An unknown or empty word fails with a
 * message that quotes it.
 */
#include "veltrix/report/report_option_words.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

TEST(ReportOptionWords, ListsNameTheirItemsInPageOrderOnceEach) {
    using O = ReportOption;
    const rvx::Result<std::vector<ReportOption>> charts =
        chartOptionsOf("spinner, run,speed-depth,run");
    ASSERT_TRUE(charts);
    EXPECT_EQ(*charts,
              (std::vector<ReportOption>{O::SpeedVsDepth, O::SelectedRunPlot, O::SpinnerChart}));
    const rvx::Result<std::vector<ReportOption>> allCharts = chartOptionsOf("all");
    ASSERT_TRUE(allCharts);
    // "all" expands to eight chart options, each of which has a word of its own.
    EXPECT_EQ(allCharts->size(), 8u);
    const rvx::Result<std::vector<DataReport>> data = dataReportsOf("merge,depth");
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, (std::vector<DataReport>{DataReport::Depth, DataReport::Merge}));
    for (const ReportOption option : *allCharts) EXPECT_FALSE(reportItemWord(option).empty());
    EXPECT_EQ(reportItemWord(O::CclData), "ccl");
    // The cover page has no word, unlike every chart option.
    EXPECT_EQ(reportItemWord(O::CoverPage), "");
}

TEST(ReportOptionWords, AnUnknownOrEmptyWordIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"speed-depth,tension", "no such report item: \"tension\""},
        {"", "no such report item: \"\""},
        {"ccl,,spinner", "no such report item: \"\""},
        {"all,ccl", "no such report item: \"all\""},
    };
    for (const auto& [list, message] : cases) {
        const rvx::Result<std::vector<ReportOption>> charts = chartOptionsOf(list);
        ASSERT_FALSE(charts) << list;
        EXPECT_EQ(charts.error().message, message) << list;
    }
    EXPECT_FALSE(dataReportsOf("gradient"));
}

TEST(ReportOptionWords, AJobOpenedWithoutItsWindowOffersWhatItHolds) {
    Job job;
    StopGradients gradients;
    EXPECT_FALSE(reportAvailabilityOf(job, gradients).speedPoints);
    // One speed point, one temperature point and the merged flag are enough to turn on speed,
    // CCL/RTD and merge availability. Selected run and pressure gradients stay off.
    job.data.Speed = DataSet(makeColumn({100.0}), makeColumn({1.0}));
    job.data.BHT = DataSet(makeColumn({1.0}), makeColumn({80.0}));
    job.flags.merged = true;
    const ReportAvailability availability = reportAvailabilityOf(job, gradients);
    EXPECT_TRUE(availability.speedPoints);
    EXPECT_TRUE(availability.cclOrRtdPoints);
    EXPECT_TRUE(availability.mergeTabShown);
    EXPECT_FALSE(availability.selectedRunShown);
    EXPECT_FALSE(availability.pressureGradientPoints);
}

}  // namespace
}  // namespace veltrix
