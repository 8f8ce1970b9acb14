/*
 * Tests for the paper list, the rules that keep or clear report options, the "Include every"
 * parser, and chart picture titles and files. Papers are looked up by exact name or by size.
 * Out-of-range indexes fall back to Letter, and unknown sizes give a Custom paper. Each
 * data-dependent option is kept by one availability flag set alone, while six options never depend
 * on data.
 */
#include "veltrix/report/report_options.h"

#include <gtest/gtest.h>

#include "veltrix/report/chart_pictures.h"
#include "veltrix/report/paper_types.h"

namespace veltrix {
namespace {

TEST(PaperTypes, ListsTheFortyEightPapersWithLetterAsTheDefault) {
    EXPECT_EQ(paperTypes().size(), 48u);
    EXPECT_EQ(paperTypes().front().name, "10x11");
    EXPECT_EQ(paperTypes().back().name, "TabloidExtra");
    EXPECT_EQ(paperAt(kDefaultPaperIndex).name, "Letter");
    // Indexes outside 0 to 47 fall back to Letter rather than failing.
    EXPECT_EQ(paperAt(-1).name, "Letter");
    EXPECT_EQ(paperAt(48).name, "Letter");
    // Name lookup is case-sensitive, so "letter" finds nothing.
    EXPECT_FALSE(paperIndexOf("letter").has_value());
    const std::pair<const char*, int> codes[] = {{"Letter", 1},       {"A4", 9},     {"Legal", 5},
                                                 {"A3", 8},           {"10x11", 45}, {"A2", 66},
                                                 {"TabloidExtra", 52}};
    for (const auto& [name, code] : codes) {
        ASSERT_TRUE(paperIndexOf(name).has_value()) << name;
        // Each name maps to the paper's windowsCode, which does not follow list order: "10x11" is
        // first in the list yet has code 45.
        EXPECT_EQ(paperAt(*paperIndexOf(name)).windowsCode, code) << name;
    }
    EXPECT_EQ(paperAt(*paperIndexOf("A4")).width, 21000);
    EXPECT_EQ(paperAt(*paperIndexOf("Letter")).height, 27940);
}

TEST(PaperTypes, APrintersPaperIsFoundByItsSizeEitherWayRound) {
    EXPECT_EQ(paperOfSize(21000, 29700).name, "A4");
    // Width and height may come swapped; 27940 by 21590 is Letter turned on its side.
    EXPECT_EQ(paperOfSize(27940, 21590).name, "Letter");
    // A size slightly off still matches: 21600 by 27900 differs from Letter's 21590 by 27940 by 10
    // and 40.
    EXPECT_EQ(paperOfSize(21600, 27900).name, "Letter");
    // A size that matches no paper yields a paper named Custom that carries the size asked for.
    const PaperType custom = paperOfSize(10000, 10000);
    EXPECT_EQ(custom.name, "Custom");
    EXPECT_EQ(custom.width, 10000);
}

TEST(ReportOptionRules, AnOptionStaysCheckedOnlyWhenWhatItPrintsHasData) {
    const ReportAvailability nothing;
    ReportAvailability everything;
    everything.speedPoints = everything.depthTimePoints = everything.pressurePoints = true;
    everything.pressureGradientPoints = everything.mergeTabShown = true;
    everything.selectedRunShown = everything.cclOrRtdPoints = everything.spinnerPoints = true;
    const ReportOption alwaysAllowed[] = {ReportOption::CoverPage, ReportOption::WellInformation,
                                          ReportOption::JobLog,    ReportOption::ToolString,
                                          ReportOption::Comment,   ReportOption::CompanyLogo};
    // Every option is tried against both extremes. With everything available, all options stay
    // checked; with nothing available, only the six free ones do.
    for (std::size_t i = 0; i < kReportOptionCount; ++i) {
        const auto option = static_cast<ReportOption>(i);
        EXPECT_TRUE(optionStaysChecked(option, everything)) << i;
        const bool free = std::ranges::find(alwaysAllowed, option) != std::end(alwaysAllowed);
        EXPECT_EQ(optionStaysChecked(option, nothing), free) << i;
    }
    // Pointer-to-member pairs tie each data-dependent option to the single flag that, set alone,
    // must keep it checked.
    const std::pair<ReportOption, bool ReportAvailability::*> rules[] = {
        {ReportOption::DepthData, &ReportAvailability::speedPoints},
        {ReportOption::SpeedDepthVsTime, &ReportAvailability::depthTimePoints},
        {ReportOption::PressureData, &ReportAvailability::pressurePoints},
        {ReportOption::GradientTable, &ReportAvailability::pressureGradientPoints},
        {ReportOption::MergeData, &ReportAvailability::mergeTabShown},
        {ReportOption::SelectedRunPlot, &ReportAvailability::selectedRunShown},
        {ReportOption::CclData, &ReportAvailability::cclOrRtdPoints},
        {ReportOption::SpinnerChart, &ReportAvailability::spinnerPoints}};
    for (const auto& [option, field] : rules) {
        ReportAvailability only;
        only.*field = true;
        EXPECT_TRUE(optionStaysChecked(option, only)) << static_cast<int>(option);
    }
}

TEST(ReportOptionRules, CancelKeepsOnlyTheCompanyLogo) {
    for (std::size_t i = 0; i < kReportOptionCount; ++i) {
        const auto option = static_cast<ReportOption>(i);
        // Every option but CompanyLogo is cleared on cancel.
        EXPECT_EQ(cancelUnchecks(option), option != ReportOption::CompanyLogo) << i;
    }
}

TEST(ReportOptionRules, IncludeEveryTakesWholeNumbersOfOneOrMoreAndNamesTheGroup) {
    EXPECT_EQ(*parseIncludeEvery("1000", DataReport::Depth), 1000);
    // Spaces around the number are trimmed before it is read.
    EXPECT_EQ(*parseIncludeEvery(" 1 ", DataReport::Merge), 1);
    // Zero, negative numbers and non-numeric text are all refused. The message names the group in
    // parentheses, with Ccl shown as "CCL / Temperature".
    const rvx::Result<int> zero = parseIncludeEvery("0", DataReport::Merge);
    ASSERT_FALSE(zero.ok());
    EXPECT_EQ(zero.error().message,
              "\"Include every\" (Merge): 0 is not allowed; give a whole number, 1 or more.");
    const rvx::Result<int> text = parseIncludeEvery("ten", DataReport::Ccl);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().message,
              "\"Include every\" (CCL / Temperature): 'ten' is not a whole "
              "number; give a whole number, 1 or more.");
    EXPECT_FALSE(parseIncludeEvery("-5", DataReport::Spinner).ok());
}

TEST(ChartPictureTitles, FollowTheShownSeries) {
    struct Case {
        bool first;
        bool second;
        const char* pressurePlot;
        const char* cclReport;
    };
    const Case cases[] = {
        {true, true, "Pressure & Temperature  Plot", "CCL & RTD Temperature Data Report"},
        {false, false, "Pressure & Temperature  Plot", "CCL & RTD Temperature Data Report"},
        {true, false, "Pressure  Plot", "CCL Data Report"},
        {false, true, "Temperature  Plot", "RTD Temperature Data Report"}};
    for (const Case& c : cases) {
        // The first flag fills the first and third SeriesShown members and the second flag fills
        // the other two, so both titles see the same choice.
        const SeriesShown shown{c.first, c.second, c.first, c.second};
        // Showing neither series titles the chart as if both were shown.
        EXPECT_EQ(pictureTitle(ChartPictureNumber::PressureTemperature, shown), c.pressurePlot);
        EXPECT_EQ(cclReportTitle(shown), c.cclReport);
    }
    EXPECT_EQ(pictureFileName(ChartPictureNumber::Spinner), "plot08.svg");
    ReportOptions options;
    options.set(ReportOption::MergeVsTime, true);
    options.set(ReportOption::SpeedVsDepth, true);
    // MergeVsTime is saved as the WholeMerge picture. The list follows picture order, not the
    // order in which the options were set.
    EXPECT_EQ(picturesToSave(options),
              (std::vector<ChartPictureNumber>{ChartPictureNumber::SpeedVsDepth,
                                               ChartPictureNumber::WholeMerge}));
}

}  // namespace
}  // namespace veltrix
