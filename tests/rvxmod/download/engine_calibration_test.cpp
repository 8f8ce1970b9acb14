// Downloads in real values: calibrations chosen per job, both kinds of file, and a tool that
// joins the job's tool string part way through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rvxmod/calibration/temp_cal_files.h"
#include "tests/rvxmod/download/engine_fixture.h"

namespace rvxmod::testing {
namespace {

namespace fs = std::filesystem;
using Kind = rvx::testing::ScriptedUserPort::Kind;

// Gauge and RTD calibration files under the fixtures directory, answered to the cal-file
// questions.
const std::string kGaugeCal = std::string(RVX_FIXTURES_DIR) + "/memory/RarodIdirura_RP00201.dat";
const std::string kRtdCal = std::string(RVX_FIXTURES_DIR) + "/memory/RTD_RR00077.tdat";
// Text written in a real-value column that has no value.
constexpr const char* kNull = "-999.25";

// The second field of a data line: the pressure column.
std::string pressureField(const std::string& line) {
    // Skips the time field and the run of spaces after it; for "0.0003   12.5 80.1" start lands on
    // '1' and the result is "12.5".
    const std::size_t start = line.find_first_not_of(' ', line.find(' '));
    return line.substr(start, line.find(' ', start) - start);
}

class EngineCalibrationTest : public EngineTest {
protected:
    // Every test here takes calibrations from files on the computer, so the scripted paths must
    // supply them.
    EngineCalibrationTest() { settings.calibration.location = CalFileLocation::OnComputer; }
};

TEST_F(EngineCalibrationTest, BothKindsNameTheRawFileAfterTheChosenOne) {
    const int samples = 600;
    record({{{{{kGauge, kCcl, kRtd}, samples}}, 10, 10}});
    settings.fileFormat = DownloadMode::Both;
    // Scripted answers in the order asked: the job file, then the gauge and RTD calibrations.
    line.user.paths = {"job.rvx", kGaugeCal, kRtdCal};

    const DownloadSummary summary = download(false);

    ASSERT_EQ(summary.jobs.size(), 1u);
    EXPECT_EQ(summary.jobs[0].files,
              (std::vector<fs::path>{"job.rvx", fs::path("job_RawCounts.rvx")}));
    const auto real = dataLines("job.rvx");
    const auto raw = dataLines("job_RawCounts.rvx");
    // 600 samples recorded give 599 lines, since the last sample of a job whose final block is
    // reached is left out.
    ASSERT_EQ(real.size(), static_cast<std::size_t>(samples - 1));
    ASSERT_EQ(raw.size(), real.size());
    EXPECT_NE(pressureField(real.front()), kNull);
    // Calibrated psi must differ from the raw count on the same row.
    EXPECT_NE(pressureField(real.front()), pressureField(raw.front()));  // psi, not counts
    EXPECT_TRUE(line.user.textsOf(Kind::Error).empty());
    // The temporary calibration folder is gone once the download returns.
    EXPECT_FALSE(fs::exists(tempCalFolder(fs::current_path())));
}

TEST_F(EngineCalibrationTest, CancelledCalibrationFallsBackToRawCounts) {
    record({{{{{kGauge, kCcl, kRtd}, 300}}, 10, 10}});
    settings.fileFormat = DownloadMode::RealValues;
    // No calibration path follows, so the cal question goes unanswered and the job is saved as raw
    // counts with a (RawP) pressure column.
    line.user.paths = {"job.rvx"};  // no cal file chosen

    const DownloadSummary summary = download(false);

    ASSERT_EQ(summary.jobs.size(), 1u);
    EXPECT_EQ(line.user.textsOf(Kind::Notice), std::vector<std::string>{"Saving raw counts"});
    EXPECT_EQ(dataLines("job.rvx").size(), 299u);
    EXPECT_NE(contents("job.rvx").find("(RawP)"), std::string::npos);
}

// name becomes the test name suffix; calChosen decides whether a gauge calibration is answered.
struct JoinCase {
    const char* name;
    bool calChosen;
};

class EngineToolJoins : public EngineCalibrationTest,
                        public ::testing::WithParamInterface<JoinCase> {};

// The gauge is missing from the job's first blocks and shows up later: it asks for its
// calibration then; without one the job ends with what was decoded before it came.
TEST_P(EngineToolJoins, MidJob) {
    const int before = 400;
    const int after = 400;
    // 400 samples without the gauge, then 400 with it, in one job.
    record({{{{{kCcl, kRtd}, before}, {{kGauge, kCcl, kRtd}, after}}, 10, 10}});
    settings.fileFormat = DownloadMode::RealValues;
    line.user.paths = {"job.rvx", kRtdCal};
    // The RTD calibration is always given; the gauge one only in CalChosen, where it answers the
    // mid-job question.
    if (GetParam().calChosen) line.user.paths.push_back(kGaugeCal);

    const DownloadSummary summary = download(false);

    ASSERT_EQ(summary.jobs.size(), 1u);
    EXPECT_EQ(line.user.textsOf(Kind::Warning),
              std::vector<std::string>{
                  "Tool RarodIdirura201 resurrected mid-job. Press OK to select a Cal file."});
    const auto lines = dataLines("job.rvx");
    ASSERT_FALSE(lines.empty());
    // The first row predates the gauge, so its pressure is the null value in both cases.
    EXPECT_EQ(pressureField(lines.front()), kNull);
    EXPECT_EQ(summary.jobs[0].complete, GetParam().calChosen);
    if (GetParam().calChosen) {
        // With a calibration all 800 samples but the last are written: 799 lines.
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(before + after - 1));
        EXPECT_NE(pressureField(lines.back()), kNull);
    } else {
        // Without one exactly the 400 samples decoded before the gauge appeared are kept; no final
        // block was reached, so none is dropped.
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(before));
        EXPECT_NE(line.user.textsOf(Kind::Error).back().find("Aborting download."),
                  std::string::npos);
    }
    // Checks the scripted user's paired commands all closed.
    EXPECT_TRUE(line.user.commandsBalanced());
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineToolJoins,
                         ::testing::Values(JoinCase{"CalChosen", true}, JoinCase{"NoCal", false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace rvxmod::testing
