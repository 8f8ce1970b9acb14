/*
 * Tests the data-list report pages built by ReportFixture. The checks cover which points are
 * printed at each every-N step, where the number columns end, and how long lists continue onto
 * pages that repeat their title and headers. Shown flags decide which columns appear and which
 * title the list takes. Missing or non-positive merge readings print as dashes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/date_time.h"
#include "tests/veltrix/report/report_fixture.h"
#include "veltrix/report/report_metrics.h"

namespace veltrix {
namespace {

using testing::findText;
using testing::ReportFixture;
using testing::textItemsOf;
using testing::textsOf;
using testing::titleOf;

// One second in DateTime's day units.
constexpr double kSecond = 1.0 / 86400.0;
// 13:00 on 5 March, so row times print as "03/05 01:00:00 PM" onwards.
const rvx::DateTime kStart = rvx::encodeDateTime({2024, 3, 5, 13, 0, 0, 0});

// count points one second apart from kStart, with values first, first+step, and so on.
DataSet series(std::size_t count, double first, double step) {
    std::vector<double> x, y;
    for (std::size_t i = 0; i < count; ++i) {
        x.push_back(kStart + static_cast<double>(i) * kSecond);
        y.push_back(first + step * static_cast<double>(i));
    }
    return DataSet(makeColumn(x), makeColumn(y));
}

// The texts of every page that start like a row's time ("03/05 ...").
std::vector<std::string> rowTimes(const std::vector<Page>& pages) {
    std::vector<std::string> times;
    for (const Page& page : pages) {
        for (const std::string& text : textsOf(page)) {
            // Row times are the only texts beginning with the month and day.
            if (text.starts_with("03/05 ")) times.push_back(text);
        }
    }
    return times;
}

TEST(DataReports, EveryThousandthOf2500DepthPointsPrintsPoints1And1001And2001) {
    ReportFixture report;
    report.check(ReportOption::DepthData);
    // With the default step for depth data, points 1, 1001 and 2001 print, 1000 s apart: 13:00:00,
    // 13:16:40 and 13:33:20.
    report.job.data.Depth = series(2500, 1000.0, 0.5);
    report.job.data.Speed_b = series(2500, 30.0, 0.0);
    report.job.data.Tension_b = series(2500, 800.0, 1.0);
    const std::vector<Page> pages = report.build().document.pages;
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(titleOf(pages[0]), "Depth Data Report");
    EXPECT_EQ(rowTimes(pages), (std::vector<std::string>{"03/05 01:00:00 PM", "03/05 01:16:40 PM",
                                                         "03/05 01:33:20 PM"}));
    // Depth, speed and tension right-aligned to end at their positions plus "99,999.99".
    const auto endOf = [&](const char* text) {
        const TextItem* item = findText(pages[0], text);
        if (!item || item->anchor != Anchor::Right) return -1;
        return item->x;
    };
    // Point 1001's depth is 1000 + 0.5 × 1000 = 1500, and point 2001's tension is 800 + 2000 =
    // 2800.
    EXPECT_EQ(endOf("1,500.00"), 6000 + kNumberOverhang);
    EXPECT_EQ(endOf("30.00"), 8000 + kNumberOverhang);
    EXPECT_EQ(endOf("2,800.00"), 10000 + kNumberOverhang);
    EXPECT_NE(findText(pages[0], "Tension"), nullptr);
}

TEST(DataReports, ALongListContinuesOnPagesThatRepeatItsTitleAndHeaders) {
    ReportFixture report;
    report.check(ReportOption::SpinnerData);
    // Every point is printed, so 100 rows must spread over more than two pages.
    report.options.setEvery(DataReport::Spinner, 1);
    report.job.data.Spinner = series(100, 1.0, 0.25);
    const ReportBuild build = report.build();
    const std::vector<Page>& pages = build.document.pages;
    ASSERT_GT(pages.size(), 2u);
    const int bottom = build.document.geometry.textArea().bottom;
    std::size_t rows = 0;
    for (const Page& page : pages) {
        EXPECT_EQ(titleOf(page), "Spinner Data Report");
        EXPECT_NE(findText(page, "rev/sec"), nullptr);
        EXPECT_EQ(testing::itemsOf<FrameItem>(page).size(), 2u);  // page frame and header band
        for (const TextItem* text : textItemsOf(page)) {
            // The page number is excluded because it is placed at the frame's bottom edge, below
            // the text area.
            if (text->text.starts_with("Page No.")) continue;
            EXPECT_LE(text->y + text->height, bottom);
        }
        rows += rowTimes({page}).size();
    }
    // No row is lost or repeated across page breaks.
    EXPECT_EQ(rows, 100u);
}

TEST(DataReports, ACclListShowsAHeaderOnlyWhileItsSeriesLasts) {
    ReportFixture report;
    report.check(ReportOption::CclData);
    report.options.setEvery(DataReport::Ccl, 1);
    report.job.data.CCL = series(10, 0.0, 5.0);
    // CCL ends after 10 points, but the list runs to BHT's 80, so later pages drop the CCL header.
    report.job.data.BHT = series(80, 80.0, 0.01);
    const std::vector<Page> pages = report.build().document.pages;
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(titleOf(pages[0]), "CCL & RTD Temperature Data Report");
    EXPECT_NE(findText(pages[0], "CCL"), nullptr);
    EXPECT_EQ(findText(pages[1], "CCL"), nullptr);
    EXPECT_NE(findText(pages[1], "RTD Temperature"), nullptr);
    EXPECT_EQ(rowTimes(pages).size(), 80u);

    // Hiding CCL renames the title and drops its column; 45.00 (the last CCL value, 5 × 9) must
    // not be printed.
    report.shown.ccl = false;
    const std::vector<Page> rtdOnly = report.build().document.pages;
    EXPECT_EQ(titleOf(rtdOnly[0]), "RTD Temperature Data Report");
    EXPECT_EQ(findText(rtdOnly[0], "CCL"), nullptr);
    EXPECT_EQ(findText(rtdOnly[0], "45.00"), nullptr);
}

TEST(DataReports, PressureListRunsToTheLongerSeriesWithTheTitleOfTheShownOnes) {
    ReportFixture report;
    report.check(ReportOption::PressureData);
    // Every second point of the five-point pressure series prints points 1, 3 and 5, past the end
    // of the three-point temperature series.
    report.options.setEvery(DataReport::Pressure, 2);
    report.job.data.Pressure = series(5, 1500.0, 1.0);
    report.job.data.Temperature = series(3, 80.0, 1.0);
    report.shown.pressure = false;
    const std::vector<Page> pages = report.build().document.pages;
    EXPECT_EQ(titleOf(pages[0]), "Temperature Data Report");
    EXPECT_EQ(rowTimes(pages).size(), 3u);  // points 1, 3 and 5
    EXPECT_EQ(findText(pages[0], "1,500.00"), nullptr);
    // Point 3's temperature is 80 + 2 = 82.00, right-aligned to end at 8400 plus the overhang.
    EXPECT_NE(findText(pages[0], "82.00"), nullptr);
    EXPECT_EQ(findText(pages[0], "82.00")->x, 8400 + kNumberOverhang);
}

TEST(DataReports, MergeListDashesMissingAndNonPositiveReadings) {
    ReportFixture report;
    report.check(ReportOption::MergeData);
    report.options.setEvery(DataReport::Merge, 1);
    MergeRecord record;
    record.time = kStart;
    // Printed rounded to two decimals with a thousands separator, as "12,345.68".
    record.depth = 12345.678;
    record.speed = 42.0;
    record.pressure = 0.0;
    record.temperature = 98.6;
    report.job.mergeRun.records = {record};
    const std::vector<Page> pages = report.build().document.pages;
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> texts = textsOf(pages[0]);
    const auto row = std::ranges::find(texts, "03/05 01:00:00 PM");
    ASSERT_NE(row, texts.end());
    EXPECT_EQ(
        std::vector<std::string>(row, texts.end()),
        (std::vector<std::string>{"03/05 01:00:00 PM", "12,345.68", "42.00", "-", "-", "98.60"}));
}

}  // namespace
}  // namespace veltrix
