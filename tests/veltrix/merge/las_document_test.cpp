/*
 * Tests lasDocument, which renders the job's merged run and the source's well values as LAS text.
 * It is checked against a stored fixture and against single header lines and data rows picked out
 * of the text. lasJob and lasSource give a short merged run with every curve shown. Each test
 * changes one input, such as hidden curves, run direction, step, a long company name or the
 * decimal settings, and checks where that change shows.
 */
#include "veltrix/merge/las_document.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/veltrix/merge/las_test_job.h"

namespace veltrix {
namespace {

using testing::lasJob;
using testing::lasSource;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CR LF only; the check after the loop fails when any text follows the last CR LF,
    // including a line ending in a bare LF.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// The line that starts with the prefix, or "" when there is none.
std::string lineStarting(const std::string& text, const std::string& prefix) {
    for (const std::string& line : linesOf(text)) {
        if (line.starts_with(prefix)) return line;
    }
    return {};
}

std::vector<std::string> dataRows(const std::string& text) {
    std::vector<std::string> lines = linesOf(text);
    const auto titles =
        std::ranges::find_if(lines, [](const auto& l) { return l.starts_with("~A"); });
    // Rows are the lines after the ~A title line, so index 0 is the run's start depth.
    return {std::next(titles), lines.end()};
}

TEST(LasDocument, EveryCurveWithPseudoDensityMatchesTheLayoutLineByLine) {
    Job job = lasJob();
    job.includePseudoDensity = true;
    const rvx::Result<std::string> expected =
        rvx::readTextFile(RVX_FIXTURES_DIR "/merge/every_curve.las");
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(linesOf(lasDocument(job, lasSource())), linesOf(*expected));
}

TEST(LasDocument, PseudoDensityColumnsOnlyWhenIncluded) {
    const std::string text = lasDocument(lasJob(), lasSource());
    EXPECT_EQ(lineStarting(text, " PDEN."), "");
    EXPECT_EQ(lineStarting(text, " DIFFT."), "");
    EXPECT_EQ(lineStarting(text, "~A"),
              "~A    DEPTH        LSPD         LTEN         CCL     SPINNER          CTP        "
              "TEMP");
    // Row 1 is 100.1 ft, read at 0.4 s. Tension is 500 + 0.4, pressure 1000 + 2 × 0.4 = 1000.8 and
    // RTD 160 + 0.2 × 0.4 = 160.08. CCL is still -1, and the spinner, whose data starts at 2 s,
    // gives the null value.
    EXPECT_EQ(dataRows(text)[1],
              "    100.100       0.400     500.400      -1.000    -999.250    "
              "1000.800     160.080");
}

TEST(LasDocument, HiddenCurvesAreLeftOutAndTheColumnsRenumbered) {
    Job job = lasJob();
    // A single RTD point gives the merge no RTD values: TEMP carries the gauge temperature.
    job.data.BHT = testing::timeSeries({0}, {160.0});
    LasSource source = lasSource();
    source.curves.tension = false;
    source.curves.ccl = false;
    source.curves.spinner = false;
    const std::string text = lasDocument(job, source);
    EXPECT_EQ(lineStarting(text, " LTEN."), "");
    // With LTEN, CCL and SPINNER gone, DEPTH and LSPD keep columns 1 and 2, and the pressure and
    // temperature become 3 and 4.
    EXPECT_EQ(lineStarting(text, " CTP."), " CTP.psi                            :  3  CTP");
    EXPECT_EQ(lineStarting(text, " Temp."), " Temp.degF                          :  4  TEMP");
    EXPECT_EQ(dataRows(text)[1], "    100.100       0.400    1000.800     150.040");
}

TEST(LasDocument, AnUpwardRunStepsNegativeFromTheDeeperStart) {
    Job job;
    testing::setDepthRecord(job, testing::steadyDepths(120.0, -0.25, 80));
    testing::selectRun(job, 0, 80);
    job.mergeRun = computeMergeRun(testing::requestFor(job))->run;
    const std::string text = lasDocument(job, lasSource());
    EXPECT_EQ(lineStarting(text, " STRT."), " STRT.ft      120.000               : START DEPTH");
    EXPECT_EQ(lineStarting(text, " STOP."), " STOP.ft      100.200               : STOP DEPTH");
    EXPECT_EQ(lineStarting(text, " STEP."), " STEP.ft      -0.1                  : STEP VALUE");
}

TEST(LasDocument, StepIsTheOneTheRunWasComputedWith) {
    Job job = lasJob();
    // The interval is changed after lasJob computed the run, so the document must keep the run's
    // 0.1 ft step and its nine rows, 100.0 to 100.8 ft.
    job.depthInterval = 0.5;
    const std::string text = lasDocument(job, lasSource());
    EXPECT_EQ(lineStarting(text, " STEP."), " STEP.ft      0.1                   : STEP VALUE");
    EXPECT_EQ(dataRows(text).size(), 9u);
}

TEST(LasDocument, ALongCompanyNameKeepsItsDescription) {
    LasSource source = lasSource();
    // Forty characters overflow the data field; the description is pushed right rather than cut
    // off.
    source.wellValues[0] = "Deepwater Logging Services International";
    EXPECT_EQ(lineStarting(lasDocument(lasJob(), source), " COMP."),
              " COMP.        Deepwater Logging Services International : COMPANY NAME");
}

// What a German machine gives: comma decimals, point thousands and dates.
Job germanJob() {
    Job job = lasJob();
    job.locale.decimalSeparator = ',';
    job.locale.thousandSeparator = '.';
    job.locale.dateSeparator = '.';
    return job;
}

void expectPoints(const std::string& text) {
    EXPECT_EQ(lineStarting(text, " STRT."), " STRT.ft      100.000               : START DEPTH");
    EXPECT_EQ(lineStarting(text, " NULL."), " NULL.        -999.25               : NULL VALUE");
    // Data rows keep points too: the first 23 characters are the depth and LSPD columns of row 1.
    EXPECT_EQ(dataRows(text)[1].substr(0, 23), "    100.100       0.400");
}

TEST(LasDocument, GermanSettingsStillWritePoints) {
    const std::string text = lasDocument(germanJob(), lasSource());
    expectPoints(text);
    // The log date keeps the user's date separator.
    EXPECT_EQ(lineStarting(text, " DATE."),
              " DATE.        03.15.2023            : LOGDATE {MM-DD-YYYY}");
}

TEST(LasDocument, AGermanProcessLocaleStillWritesPoints) {
    // Copied to a string because the next setlocale call may overwrite the buffer the returned
    // pointer points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup-deps makes it)";
    }
    const std::string text = lasDocument(germanJob(), lasSource());
    // Restored right after rendering so the German locale does not reach later tests.
    std::setlocale(LC_ALL, previous.c_str());
    expectPoints(text);
}

}  // namespace
}  // namespace veltrix
