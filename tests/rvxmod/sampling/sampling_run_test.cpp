/*
 * Tests runSampling from the tool check, through calibration loading and the optional sample file,
 * to the live loop on the SamplingTest line. run() passes the line's link, tool string and
 * scripted user port, plus a CalFileSource, the test's settings and a duration. A
 * RecordingObserver keeps the format given at start and each shown reading. The one-argument run
 * uses an IdentityCalSource with no entries. The checks cover refusals before any data request,
 * the fall-back to raw counts, real values from the demo calibrations, and the log file's
 * contents.
 */
#include "rvxmod/sampling/sampling_run.h"

#include <gtest/gtest.h>

#include "common/number_parse.h"
#include "rvxmod/download/identity_cal_source.h"
#include "tests/rvxmod/sampling/log_text.h"
#include "tests/rvxmod/sampling/sampling_fixture.h"

namespace rvxmod::testing {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using std::chrono::milliseconds;

class SamplingRunTest : public SamplingTest {
protected:
    SamplingRunTest() {
        // Relative paths used by the tests, such as samples.rvx and TempCalFiles, are checked
        // against the working directory, which both folders point at.
        settings.calibration.startupDirectory = std::filesystem::current_path();
        settings.dialogFolder = std::filesystem::current_path();
    }

    SamplingOutcome run(milliseconds duration, CalFileSource& calFiles) {
        return runSampling({*line.link, line.toolString, calFiles, line.user}, settings, {},
                           duration, observer);
    }
    SamplingOutcome run(milliseconds duration) {
        IdentityCalSource none({}, nullptr);
        return run(duration, none);
    }

    SamplingSettings settings;
    RecordingObserver observer;
};

TEST_F(SamplingRunTest, WithoutToolsNothingStarts) {
    line.toolString.ToolChain.clear();
    // With an empty chain the run refuses before the first data request, and the observer never
    // receives a format.
    const SamplingOutcome outcome = run(milliseconds(4000));
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(line.user.textsOf(Kind::Error),
              std::vector<std::string>{"There are no tools connected. Cannot sample."});
    EXPECT_EQ(dataRequests(), 0);
    EXPECT_TRUE(observer.formats.empty());
}

TEST_F(SamplingRunTest, ACalibrationThatCannotBeLoadedFallsBackToRawValues) {
    settings.realValues = true;
    // No calibration can be found, yet the run still starts: it reports raw values, posts one
    // notice, and sets then clears the status. Over 3000 ms only one reading gets past the
    // two-reading warm-up.
    const SamplingOutcome outcome = run(milliseconds(3000));
    ASSERT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.realValues);
    ASSERT_EQ(observer.formats.size(), 1u);
    EXPECT_FALSE(observer.formats.front().realValues);
    EXPECT_EQ(line.user.textsOf(Kind::Notice), std::vector<std::string>{"Saving raw counts"});
    ASSERT_EQ(observer.shown.size(), 1u);
    EXPECT_EQ(line.user.textsOf(Kind::Status), (std::vector<std::string>{"Sampling tool...", ""}));
}

TEST_F(SamplingRunTest, RealValuesOfTheDemoGaugeAreInsideItsCalibration) {
    settings.realValues = true;
    // Calibration files are matched by identity text to the gauge (serial 201) and the RTD (serial
    // 77). Over 4000 ms, two readings pass the warm-up.
    IdentityCalSource demoFiles({{"RP00201", RVX_DEMO_CALS_DIR "/demo_RarodIdirura_RP00201.dat"},
                                 {"RR00077", RVX_DEMO_CALS_DIR "/demo_RTD_RR00077.tdat"}},
                                nullptr);
    ASSERT_TRUE(run(milliseconds(4000), demoFiles).realValues);
    ASSERT_EQ(observer.shown.size(), 2u);
    const auto& gauge = observer.shown.back().values[0].rows;  // the RarodIdirura
    // The range checks below are the demo calibration's limits: 14.7 to 10000 psi and 25 to 165
    // °C.
    const auto psi = rvx::parseDouble(gauge[0]);
    const auto celsius = rvx::parseDouble(gauge[1]);
    ASSERT_TRUE(psi && celsius) << gauge[0] << " " << gauge[1];
    EXPECT_GT(*psi, 14.7);
    EXPECT_LT(*psi, 10000.0);
    EXPECT_GT(*celsius, 25.0);
    EXPECT_LT(*celsius, 165.0);
    // The calibration files taken for the run are gone with it.
    EXPECT_FALSE(std::filesystem::exists("TempCalFiles"));
}

TEST_F(SamplingRunTest, TheLogHoldsAHeaderAndALinePerReadingShownFromTheThirdSecond) {
    settings.realValues = false;
    settings.logToFile = true;
    // This queued answer stands in for the file dialog's input, and the run adds the .rvx
    // extension to it.
    line.user.paths.push_back("samples");  // ".rvx" is added
    const SamplingOutcome outcome = run(milliseconds(5000));
    ASSERT_TRUE(outcome.started);
    const std::vector<std::string> lines = linesOf(contents("samples.rvx"));
    // Seven header lines, plus three readings from a 5000 ms run.
    ASSERT_EQ(lines.size(), 7u + 3u);
    EXPECT_NE(lines[6].find("(RawP)"), std::string::npos);
    const std::vector<std::string> first = fieldsOf(lines[7]);
    EXPECT_EQ(first[0], "0.0008333");
    // The third reading, at 5 s, is 5/3600 of an hour, which prints as 0.0013889.
    EXPECT_EQ(fieldsOf(lines[9])[0], "0.0013889");
    // Gauge counts, gauge temperature counts, collars, RTD count and the gauge's revolutions.
    ASSERT_EQ(first.size(), 6u);
    // In raw mode, columns 1 to 4 hold integer counts.
    for (std::size_t column = 1; column <= 4; ++column)
        EXPECT_TRUE(rvx::parseInteger<std::int64_t>(first[column])) << first[column];
    // The revolutions column carries the gauge's third shown row text unchanged.
    EXPECT_EQ(first[5], observer.shown.front().values[0].rows[2]);
}

TEST_F(SamplingRunTest, ACancelledOrUnwritableSampleFileStartsNothing) {
    settings.realValues = false;
    settings.logToFile = true;
    // A dialog answer of nullopt means it was cancelled: nothing starts and no error is shown.
    line.user.paths.push_back(std::nullopt);
    EXPECT_FALSE(run(milliseconds(4000)).started);
    EXPECT_TRUE(line.user.textsOf(Kind::Error).empty());

    // An unwritable path also stops the run, but this time the error names the path.
    line.user.paths.push_back("missing/folder/samples.rvx");
    EXPECT_FALSE(run(milliseconds(4000)).started);
    EXPECT_EQ(line.user.textsOf(Kind::Error),
              std::vector<std::string>{"Cannot write the sample file missing/folder/samples.rvx"});
    // The counter runs across both attempts, so 0 proves that neither attempt sent a data request.
    EXPECT_EQ(dataRequests(), 0);
    EXPECT_TRUE(observer.formats.empty());
}

}  // namespace
}  // namespace rvxmod::testing
