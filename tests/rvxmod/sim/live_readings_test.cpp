// The simulator's live readings, decoded and converted the way the program does it.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "rvxmod/calibration/cal_converter.h"
#include "rvxmod/download/calibrated_converter.h"
#include "rvxmod/download/tool_group_decoder.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/link/frame.h"
#include "rvxmod/model/tool_types.h"
#include "rvxmod/sim/sensor_model.h"
#include "rvxmod/sim/tool_string_simulator.h"
#include "tests/support/scripted_user_port.h"

namespace rvxmod::sim {
namespace {

using std::chrono::seconds;

// These are the demo gauge's calibration limits. The simulated well has to stay inside them for
// the converted readings to be checked against it.
constexpr double kCalLowestPsi = 14.7;
constexpr double kCalHighestPsi = 10000.0;
constexpr double kCalLowestCelsius = 25.0;
constexpr double kCalHighestCelsius = 165.0;

// The type code indexes the serial table, so it must be below 8. The non-zero entries are the
// serials that appear with these tool types elsewhere in the tests.
SimTool toolOf(std::uint32_t type) {
    const std::uint16_t serials[] = {0, 0, 310, 0, 77, 42, 201, 55};
    return {static_cast<std::uint8_t>(type),
            serials[type],
            20,
            static_cast<std::uint8_t>(toolTypeInfo(type).jobSampleBytes),
            0,
            0};
}

SampleRecord decoded(std::uint32_t type, link::Millis at) {
    // liveSample encodes the tool's bytes for the well state at that moment, and decodeToolGroup
    // decodes them as a live sample. A failed decode records a failure and returns an empty
    // record, so the loop continues.
    const auto bytes = liveSample(toolOf(type), wellStateAt(at));
    const auto record = decodeToolGroup(type, bytes, DecodeUse::LiveSample);
    EXPECT_TRUE(record.has_value());
    return record.value_or(SampleRecord{});
}

// The demo tool string's gauge and RTD with their demo calibrations attached.
class DemoCalibrated : public ::testing::Test {
protected:
    DemoCalibrated() {
        const std::string folder = RVX_DEMO_CALS_DIR "/";
        // Each converter is attached to its ToolObj from a demo file. The shared
        // CalibratedConverter then converts with whatever calibration the tool carries.
        EXPECT_TRUE(attachConverter(gauge, folder + "demo_RarodIdirura_RP00201.dat",
                                    CalculationMethod::Coefficients, user)
                        .ok());
        EXPECT_TRUE(attachConverter(rtd, folder + "demo_RTD_RR00077.tdat",
                                    CalculationMethod::Coefficients, user)
                        .ok());
    }
    rvx::testing::ScriptedUserPort user;
    ToolObj gauge = makeJobTool(kRarodIdirura, 201);
    ToolObj rtd = makeJobTool(kRTD, 77);
    CalibratedConverter converter{CalculationMethod::Coefficients};
};

TEST_F(DemoCalibrated, GaugeAndRtdReadWhatTheWellHoldsInsideTheCalibratedRange) {
    double previousPsi = 0.0;
    // Four hours take the string down and back up most of its travel.
    for (int second = 0; second <= 4 * 3600; second += 7) {
        const WellState state = wellStateAt(seconds(second));
        const SampleRecord gaugeRecord = decoded(kRarodIdirura, seconds(second));
        const auto reading =
            converter.pressureTemperature(gauge, gaugeRecord.raw1, gaugeRecord.raw2);
        ASSERT_TRUE(reading);
        // Conversion has to recover the well state within 2 psi and 0.1 °C.
        EXPECT_NEAR(reading->psiAbsolute, state.psiAbsolute, 2.0) << second;
        EXPECT_NEAR(reading->celsius, state.celsius, 0.1) << second;
        EXPECT_GE(state.psiAbsolute, kCalLowestPsi);
        EXPECT_LE(state.psiAbsolute, kCalHighestPsi);
        EXPECT_GE(state.celsius, kCalLowestCelsius);
        EXPECT_LE(state.celsius, kCalHighestCelsius);
        // Readings 7 s apart must differ by less than 14 psi, which means pressure changes by less
        // than 2 psi a second.
        if (second > 0) {
            EXPECT_LT(std::fabs(reading->psiAbsolute - previousPsi), 7 * 2.0) << second;
        }
        previousPsi = reading->psiAbsolute;

        const auto rtdCelsius = converter.rtdCelsius(rtd, decoded(kRTD, seconds(second)).rtd);
        ASSERT_TRUE(rtdCelsius);
        EXPECT_NEAR(*rtdCelsius, state.celsius, 0.1) << second;
    }
}

TEST(LiveReadings, CollarsShowAsSpikesOverAQuietBaseline) {
    int spikes = 0;
    double travelled = 0.0;
    for (int second = 1; second <= 600; ++second) {
        // A count above 5000 must match exactly the seconds in which the well state reports a
        // collar passing.
        const std::int32_t count = decoded(kCCL, seconds(second)).ccl;
        const bool passed = wellStateAt(seconds(second)).collarPassed;
        EXPECT_EQ(count > 5000, passed) << second << " " << count;
        spikes += passed ? 1 : 0;
        travelled += std::fabs(wellStateAt(seconds(second)).speedMetresPerSecond);
    }
    // One collar every casing joint of about 12 m.
    EXPECT_NEAR(spikes, travelled / 12.2, 2.0);
}

TEST(LiveReadings, SpinnersTurnWithTheLineAndTheGaugeSpinnerShowsTheDirection) {
    bool sawDown = false;
    bool sawUp = false;
    // One sample a minute over 3 × 3600 × 4 = 43200 s, which is twelve hours.
    for (int second = 0; second < 3 * 3600 * 4; second += 60) {
        const WellState state = wellStateAt(seconds(second));
        const double gaugeRevs = decoded(kRarodIdirura, seconds(second)).spinner;
        // The gauge's signed spinner is accurate to 1/12 rev/s. The Spinner tool gives whole
        // revolutions without a sign: at 1.3 rev/s, 12 × 1.3 = 15.6 rounds to 16, 16/12 = 1.33,
        // and that rounds to 1.
        EXPECT_NEAR(gaugeRevs, state.spinnerRevsPerSecond, 1.0 / 12) << second;
        EXPECT_EQ(decoded(kSpinner, seconds(second)).spinner,
                  std::nearbyint(std::fabs(std::round(12 * state.spinnerRevsPerSecond)) / 12));
        // Rates beyond +1 and -1 show that the gauge reports both directions with their sign.
        sawDown = sawDown || gaugeRevs > 1.0;
        sawUp = sawUp || gaugeRevs < -1.0;
    }
    EXPECT_TRUE(sawDown);
    EXPECT_TRUE(sawUp);
}

TEST(LiveReadings, GetDataAnswersEveryToolAndFollowsTheTimeSinceTheFirstRequest) {
    ToolStringSimulator simulator(demoScenario());
    // The helper builds, seals and frames a kGetData command, hands it to the simulator at the
    // given time, and expects exactly one answer.
    const auto getData = [&](link::Millis now) {
        link::CommandBuffer request;
        const auto answers =
            simulator.receive(request.frame(request.seal(request.build(link::kGetData, {}))), now);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? std::vector<std::uint8_t>{} : answers.front().bytes;
    };
    const auto first = getData(seconds(5000));
    // Two requests at the same moment give identical bytes, while a request 60 s later gives
    // different ones.
    const auto sameMoment = getData(seconds(5000));
    const auto later = getData(seconds(5060));
    EXPECT_EQ(first, sameMoment);
    EXPECT_NE(first, later);
    const int sizes =
        std::accumulate(simulator.tools().begin(), simulator.tools().end(), 0,
                        [](int sum, const SimTool& tool) { return sum + tool.sampleSize; });
    EXPECT_EQ(first.size(), static_cast<std::size_t>(sizes) + 4);  // start, code, length, check
    // The first request is the start of the well's clock.
    EXPECT_EQ(std::vector<std::uint8_t>(first.begin() + 3, first.end() - 1), [] {
        std::vector<std::uint8_t> expected;
        for (const SimTool& tool : demoScenario().tools) {
            // Tools of type kMemory contribute no bytes to the expected payload.
            if (tool.type == kMemory) continue;
            // Every tool's bytes are taken at well time zero, even though the request came at 5000
            // s.
            const auto bytes = liveSample(tool, wellStateAt(seconds(0)));
            expected.insert(expected.end(), bytes.begin(), bytes.end());
        }
        return expected;
    }());
}

}  // namespace
}  // namespace rvxmod::sim
