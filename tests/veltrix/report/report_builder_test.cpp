/*
 * Tests whole report builds from ReportFixture: which checked options produce pages and in what
 * order. Every page carries a frame and logo, is numbered from the second page, and has a well
 * header from the third. The tests also cover the well information and comments sections, page
 * overflow, the job log and tool string lists, chart pictures and their placement, stopping on a
 * missing picture, and paper size. Picture pages read their files from pictureFolder, so tests
 * using them first fill it through savePictures.
 */
#include "veltrix/report/report_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/veltrix/report/report_fixture.h"
#include "veltrix/report/chart_pictures.h"
#include "veltrix/report/report_metrics.h"

namespace veltrix {
namespace {

using rvx::testing::TempFolder;
using testing::findText;
using testing::itemsOf;
using testing::ReportFixture;
using testing::textsOf;
using testing::titleOf;

// Page numbers are the texts starting "Page No.".
bool hasPageNumber(const Page& page) {
    return std::ranges::any_of(
        textsOf(page), [](const std::string& text) { return text.starts_with("Page No."); });
}

// Writes a placeholder file under each chart picture's file name, so that picture pages find their
// file; the content is never inspected.
void savePictures(const std::filesystem::path& folder) {
    for (const ChartPicture& picture : chartPictures()) {
        ASSERT_TRUE(
            rvx::writeFileAtomically(folder / pictureFileName(picture.number), "<svg/>").ok());
    }
}

TEST(ReportPages, NothingCheckedGivesNoPages) {
    // A fixture with no option checked builds no pages at all.
    EXPECT_TRUE(ReportFixture().build().document.pages.empty());
}

TEST(ReportPages, OnlyTheCoverPageGivesOnePageWithoutANumber) {
    ReportFixture report;
    // The value in row 1 shows as ": Alpha 1" on the cover, and the value in row 7 becomes the
    // cover's title.
    report.wellInfo.setCell(1, WellInfo::ValueColumn, "Alpha 1");
    report.wellInfo.setCell(7, WellInfo::ValueColumn, "Final Survey");
    report.check(ReportOption::CoverPage);
    const ReportBuild build = report.build();
    ASSERT_EQ(build.document.pages.size(), 1u);
    const Page& cover = build.document.pages[0];
    EXPECT_FALSE(hasPageNumber(cover));
    EXPECT_EQ(titleOf(cover), "Final Survey");
    EXPECT_NE(findText(cover, ": Alpha 1"), nullptr);
    EXPECT_NE(findText(cover, "Veltrix 1.89"), nullptr);
    // Here the cover's only picture is the cover picture; the next test, which sets logoAspect,
    // also finds a logo on every page.
    ASSERT_EQ(itemsOf<PictureItem>(cover).size(), 1u);
    EXPECT_EQ(itemsOf<PictureItem>(cover)[0]->kind, PictureKind::Cover);
}

TEST(ReportPages, EveryPageHasItsFrameNumberAndLogoAndFromTheThirdTheWellHeader) {
    ReportFixture report;
    report.logoAspect = 2.0;
    report.wellInfo.setCell(1, WellInfo::ValueColumn, "Alpha 1");
    report.wellInfo.setCell(6, WellInfo::ValueColumn, "KB 120 ft");
    report.check(ReportOption::CoverPage);
    report.check(ReportOption::WellInformation);
    report.check(ReportOption::JobLog);
    report.jobLog.setCell(0, JobLog::TimeColumn, "03/05/24 10:00:00");
    const ReportBuild build = report.build();
    const std::vector<Page>& pages = build.document.pages;
    // Cover, well information and job log give one page each.
    ASSERT_EQ(pages.size(), 3u);
    const PageRect frame = build.document.geometry.pageRect();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto frames = itemsOf<FrameItem>(pages[i]);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames[0]->rect, frame);
        // One logo on every page, the cover's own included.
        const auto logos = itemsOf<PictureItem>(pages[i]);
        EXPECT_EQ(std::ranges::count_if(
                      logos, [](const PictureItem* p) { return p->kind == PictureKind::Logo; }),
                  1);
    }
    EXPECT_FALSE(hasPageNumber(pages[0]));
    // The unnumbered cover still counts, so the second page is "Page No. 2", right-anchored at the
    // frame's bottom right corner.
    const TextItem* number = findText(pages[1], "Page No. 2");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->anchor, Anchor::Right);
    EXPECT_EQ(number->x, frame.right);
    EXPECT_EQ(number->y, frame.bottom);
    // The second page has no well header; it first appears on page 3.
    EXPECT_EQ(findText(pages[1], " : Alpha 1"), nullptr);
    EXPECT_NE(findText(pages[2], "Page No. 3"), nullptr);
    const TextItem* wellLabel = findText(pages[2], "Well");
    ASSERT_NE(wellLabel, nullptr);
    EXPECT_EQ(wellLabel->anchor, Anchor::Right);
    // The header labels end at kHeaderLabelEnd, and their values follow as " : value", below the
    // frame's top.
    EXPECT_EQ(wellLabel->x, kHeaderLabelEnd);
    EXPECT_NE(findText(pages[2], " : KB 120 ft"), nullptr);
    EXPECT_GT(wellLabel->y, frame.top);
}

TEST(ReportPages, WellInformationListsFilledRowsTheExtremesAndTheComments) {
    ReportFixture report;
    report.check(ReportOption::WellInformation);
    report.check(ReportOption::Comment);
    report.wellInfo.setCell(0, WellInfo::ValueColumn, "Acme Wireline");
    report.job.units.pressure = "psi";
    report.job.data.Pressure = DataSet(makeColumn({1, 2}), makeColumn({1234.5, 4321.25}));
    report.job.data.Depth = DataSet(makeColumn({1, 2}), makeColumn({10, 12000}));
    report.job.data.Speed_b = DataSet(makeColumn({1, 2}), makeColumn({0, 60}));
    report.comments = {"Tool run on slickline.", "No anomalies."};
    const std::vector<Page> pages = report.build().document.pages;
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> texts = textsOf(pages[0]);
    const auto at = [&](const std::string& text) {
        // Returns texts.size() for a text that is absent, which is why equality with size() means
        // missing.
        return std::ranges::find(texts, text) - texts.begin();
    };
    EXPECT_EQ(titleOf(pages[0]), "Well Information");
    EXPECT_LT(at("Company"), at(": Acme Wireline"));
    // Row 1 (Well) was left empty, so its label is not printed.
    EXPECT_EQ(at("Well"), static_cast<long>(texts.size()));  // empty values are left out
    EXPECT_LT(at(": Acme Wireline"), at("MAX. PRESSURE"));
    // The maximum pressure is printed with the job's "psi", and its value directly follows its
    // label.
    EXPECT_EQ(at(": 4,321.25 psi") - at("MAX. PRESSURE"), 1);
    EXPECT_LT(at(": 12,000.00 ft"), at("COMMENTS:"));
    // The extremes need data: without a tension series, no tension line appears.
    EXPECT_EQ(at("MIN. TENSION"), static_cast<long>(texts.size()));  // no tension in the data
    EXPECT_LT(at("COMMENTS:"), at("No anomalies."));
    const TextItem* value = findText(pages[0], ": Acme Wireline");
    // Values start 7000 to the right of the text area's left edge.
    EXPECT_EQ(value->x, report.build().document.geometry.textArea().left + 7000);
}

TEST(ReportPages, CommentsThatDoNotFitGoOnOverTheNextPage) {
    ReportFixture report;
    report.check(ReportOption::WellInformation);
    report.check(ReportOption::Comment);
    // 120 comment lines are more than the first page can hold.
    for (int i = 0; i < 120; ++i) report.comments.push_back("Comment line " + std::to_string(i));
    const ReportBuild build = report.build();
    ASSERT_GE(build.document.pages.size(), 2u);
    const int bottom = build.document.geometry.textArea().bottom;
    int printed = 0;
    for (const Page& page : build.document.pages) {
        EXPECT_EQ(titleOf(page), "Well Information");
        for (const TextItem* text : testing::textItemsOf(page)) {
            if (!text->text.starts_with("Comment line")) continue;
            ++printed;
            EXPECT_LE(text->y + text->height, bottom);
        }
    }
    // All 120 comments appear, each above the text area's bottom edge, on pages that all repeat
    // the section title.
    EXPECT_EQ(printed, 120);
}

TEST(ReportPages, AJobLogWhoseFirstRowHasNoTimePrintsNoSection) {
    ReportFixture report;
    report.check(ReportOption::JobLog);
    report.jobLog.addRow();
    report.jobLog.setCell(1, JobLog::TimeColumn, "03/05/24 11:00:00");
    // A blank or whitespace-only time in the first row suppresses the whole log, even though row 1
    // has a time.
    report.jobLog.setCell(0, JobLog::TimeColumn, "  ");
    EXPECT_TRUE(report.build().document.pages.empty());

    report.jobLog.setCell(0, JobLog::TimeColumn, "03/05/24 10:00:00");
    const std::vector<Page> pages = report.build().document.pages;
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(titleOf(pages[0]), "Job Log Report");
    EXPECT_NE(findText(pages[0], "C o m m e n t s "), nullptr);
    // Once the first row has a time, every row is listed, the second included.
    EXPECT_NE(findText(pages[0], "03/05/24 11:00:00"), nullptr);
}

TEST(ReportPages, ToolStringListsEveryBarWithItsTopAndBottom) {
    ReportFixture report;
    report.check(ReportOption::ToolString);
    report.job.toolString.addBar("Pressure", 1.5, 3.25);
    const std::vector<Page> pages = report.build().document.pages;
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(titleOf(pages[0]), "Tool String");
    const std::vector<std::string> texts = textsOf(pages[0]);
    const auto row = std::ranges::find(texts, "Pressure");
    ASSERT_NE(row, texts.end());
    // A bar prints its name, then its top and bottom to two decimals.
    EXPECT_EQ(std::vector<std::string>(row, row + 3),
              (std::vector<std::string>{"Pressure", "1.50", "3.25"}));
    EXPECT_NE(std::ranges::find(texts, "Depth"), texts.end());
}

TEST(ReportPages, PicturesPrintInTheirOrderEachOnItsOwnPageAndTheGradientTableBeforeTheMerge) {
    const TempFolder folder;
    savePictures(folder.path());
    ReportFixture report;
    report.pictureFolder = folder.path();
    for (const ChartPicture& picture : chartPictures()) report.check(picture.option);
    report.check(ReportOption::GradientTable);
    // Two stops with depths, one of them with a gradient, plus a selected run with points allow
    // every picture and the table to print.
    report.gradients.setCell(0, GradientTable::DepthColumn, "1000.00");
    report.gradients.setCell(1, GradientTable::DepthColumn, "2000.00");
    report.gradients.setCell(1, GradientTable::PressureGradientColumn, "0.4330");
    report.selectedRunHasPoints = true;
    report.shown.temperature = false;
    std::vector<std::string> titles;
    for (const Page& page : report.build().document.pages) titles.push_back(titleOf(page));
    // Titles are compared exactly, double spaces included, with the gradient table between the
    // gradient plot and the merged plots.
    EXPECT_EQ(titles, (std::vector<std::string>{"Speed Vs. Depth Plot", "Depth Vs. Time Plot",
                                                "CCL & RTD Temperature  Plot", "Spinner Plot",
                                                "Pressure  Plot", "Gradient Plot", "Gradient Table",
                                                "Merged Plot", "Merged Run Plot"}));
}

TEST(ReportPages, GradientPlotAndSelectedRunPictureNeedSomethingToShow) {
    const TempFolder folder;
    savePictures(folder.path());
    ReportFixture report;
    report.pictureFolder = folder.path();
    report.check(ReportOption::GradientPlot);
    report.check(ReportOption::SelectedRunPlot);
    // One stop has no gradient: fewer than two stops with a pressure.
    report.gradients.setCell(0, GradientTable::DepthColumn, "1000.00");
    EXPECT_TRUE(report.build().document.pages.empty());
    report.gradients.setCell(1, GradientTable::PressureGradientColumn, "0.4330");
    report.selectedRunHasPoints = true;
    // Once both conditions hold, each option gives one page.
    EXPECT_EQ(report.build().document.pages.size(), 2u);
}

TEST(ReportPages, APictureSquareStandsUnderItsTitleAndShrinksOnlyWhereThePaperIsSmall) {
    const TempFolder folder;
    savePictures(folder.path());
    ReportFixture report;
    report.pictureFolder = folder.path();
    report.check(ReportOption::SpeedDepthVsTime);
    const auto pictureOn = [&](const char* paper) {
        // Each call changes the fixture's paper, so later builds use the paper last chosen.
        report.options.paperIndex = *paperIndexOf(paper);
        const std::vector<Page> pages = report.build().document.pages;
        return *itemsOf<PictureItem>(pages.at(0)).at(0);
    };
    const PictureItem letter = pictureOn("Letter");
    // On Letter the square starts at x 1000 and 167 below the title that ends at 4000 +
    // kTitleHeight, with full side kPictureSide.
    const int top = 4000 + kTitleHeight + 167;
    EXPECT_EQ(letter.rect, (PageRect{1000, top, 1000 + kPictureSide, top + kPictureSide}));
    // SpeedDepthVsTime reads plot02.svg from the picture folder.
    EXPECT_EQ(letter.path, (folder.path() / "plot02.svg").string());
    const PictureItem a5 = pictureOn("A5");
    EXPECT_EQ(a5.rect.width(), a5.rect.height());
    // On A5 the square shrinks to end at the text area's right edge and stays square.
    EXPECT_EQ(a5.rect.right,
              geometryOf(*std::ranges::find_if(paperTypes(),
                                               [](const PaperType& p) { return p.name == "A5"; }))
                  .textArea()
                  .right);
}

TEST(ReportPages, AMissingPictureStopsTheBuildingAndKeepsThePagesBeforeIt) {
    const TempFolder folder;
    // The folder stays empty, so the first picture page finds no file.
    ReportFixture report;
    report.pictureFolder = folder.path();
    report.check(ReportOption::WellInformation);
    report.check(ReportOption::SpeedVsDepth);
    report.check(ReportOption::DepthData);
    const ReportBuild build = report.build();
    ASSERT_TRUE(build.stop.has_value());
    // The stop names the missing file, plot01.svg.
    EXPECT_NE(build.stop->message.find("plot01.svg"), std::string::npos);
    // The page built before the picture is kept, and the depth data after it is never built.
    ASSERT_EQ(build.document.pages.size(), 1u);
    EXPECT_EQ(titleOf(build.document.pages[0]), "Well Information");
}

TEST(ReportPages, AnotherPaperGivesPagesOfThatPaper) {
    ReportFixture report;
    report.check(ReportOption::WellInformation);
    // The fixture's default paper is Letter.
    const ReportBuild letter = report.build();
    report.options.paperIndex = *paperIndexOf("A4");
    const ReportBuild a4 = report.build();
    EXPECT_EQ(letter.document.paper.name, "Letter");
    EXPECT_EQ(a4.document.paper.name, "A4");
    // The page frame is the paper width minus a margin on each side.
    EXPECT_EQ(a4.document.geometry.pageRect().width(), 21000 - 2 * kReportMargin);
    // The section title is centred at half the frame's width.
    EXPECT_EQ(testing::findText(a4.document.pages[0], "Well Information")->x,
              a4.document.geometry.pageRect().width() / 2);
    EXPECT_NE(itemsOf<FrameItem>(letter.document.pages[0])[0]->rect,
              itemsOf<FrameItem>(a4.document.pages[0])[0]->rect);
}

}  // namespace
}  // namespace veltrix
