/*
 * Tests readGaugeFile on RVX fixtures, the combined files carrying pressure, temperature, CCL, RTD
 * and spinner columns. The checks cover null values, extra columns, English and Spanish headers,
 * real-time stamps, several start lines and decimal separators. They also cover the stops that end
 * a read early and keep the points before them. Times are rvx::DateTime day numbers, so hour
 * offsets are multiples of kHour, and at() builds times on 2026-03-14, the day these fixtures
 * start.
 */
#include "veltrix/readers/rvx_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "veltrix/readers/gauge_file_reader.h"

namespace veltrix {
namespace {

constexpr double kHour = 1.0 / 24.0;

std::string fixture(const std::string& name) {
    return std::string(RVX_FIXTURES_DIR) + "/rvx/" + name;
}

// Reads as DataKind::Rvx; on failure a test failure naming the fixture is recorded and an empty
// read returned.
GaugeFileRead read(const std::string& name, const GaugeReadContext& context = {}) {
    rvx::Result<GaugeFileRead> result = readGaugeFile(DataKind::Rvx, fixture(name), context);
    EXPECT_TRUE(result.ok()) << name;
    return result.ok() ? std::move(result).value() : GaugeFileRead{};
}

rvx::DateTime at(int hour, int minute, int second, int millisecond = 0) {
    return rvx::encodeDateTime({2026, 3, 14, hour, minute, second, millisecond});
}

std::vector<double> ys(const DataSet& set) {
    return {set.ys().begin(), set.ys().end()};
}

TEST(RvxFile, NullValuesAddNoPointAndExtraColumnsAreIgnored) {
    const GaugeFileRead file = read("nulls.rvx");
    ASSERT_FALSE(file.stop.has_value());
    EXPECT_DOUBLE_EQ(file.start, at(9, 0, 0));
    EXPECT_EQ(ys(file.Pressure), (std::vector<double>{1000.0, 1002.0}));
    EXPECT_EQ(ys(file.Temperature), (std::vector<double>{25.5, 25.75}));
    // Raw CCL values take the gain after the null test: 200 and 100 with 0.05.
    EXPECT_EQ(ys(file.CCL), (std::vector<double>{10.0, 5.0}));
    EXPECT_EQ(ys(file.BHT), (std::vector<double>{80.0, 80.5}));
    // No spinner reading is kept, so the set is empty while the spinner unit is still read.
    EXPECT_TRUE(file.Spinner.empty());
    // Times are hours since the start: the second pressure point at 0.003 h, the first temperature
    // point at 0.002 h.
    EXPECT_NEAR(file.Pressure.x(1), file.start + 0.003 * kHour, 1e-12);
    EXPECT_NEAR(file.Temperature.x(0), file.start + 0.002 * kHour, 1e-12);
    EXPECT_EQ(file.units.pressure, "psiA");
    EXPECT_EQ(file.units.rtd, "DegC");
    EXPECT_EQ(file.units.spinner, "Revs/Sec");  // the sixth token, not the extra column's
}

TEST(RvxFile, SpanishHeaderWithRealTimeAndMilliseconds) {
    GaugeReadContext context;
    context.dateOrder = DateOrder::DayMonthYear;  // the year-first start is still read
    const GaugeFileRead file = read("comie_real_time.rvx", context);
    // The streamed message is built only when the assertion fails, that is when stop holds a
    // value.
    ASSERT_FALSE(file.stop.has_value()) << file.stop->message;
    // The time token keeps its Spanish spelling.
    EXPECT_EQ(file.timeUnitToken, "(Real-Tiempo)");
    EXPECT_DOUBLE_EQ(file.start, at(9, 0, 0));
    ASSERT_EQ(file.Pressure.size(), 2u);
    // Real-time lines give calendar times with milliseconds, e.g. 09:00:01.250.
    EXPECT_NEAR(file.Pressure.x(0), at(9, 0, 1, 250), 1e-9);
    EXPECT_NEAR(file.Spinner.x(1), at(9, 0, 2, 500), 1e-9);
    EXPECT_EQ(ys(file.Spinner), (std::vector<double>{1.5, 1.75}));
}

TEST(RvxFile, TheLastStartLineOfTheHeaderGivesTheStart) {
    const GaugeFileRead file = read("two_start_lines.rvx");
    // Of the two start lines the later, 09:30, is used; the first pressure point lies at 10:30.
    EXPECT_DOUBLE_EQ(file.start, at(9, 30, 0));
    EXPECT_NEAR(file.Pressure.x(0), at(10, 30, 0), 1e-9);
}

TEST(RvxFile, LocaleDecimalSeparatorAndPointAreBothRead) {
    GaugeReadContext context;
    context.decimalSeparator = ',';
    const GaugeFileRead file = read("comma_decimals.rvx", context);
    ASSERT_FALSE(file.stop.has_value()) << file.stop->message;
    // Values read with ',' as the locale separator and values written with '.' come out alike.
    EXPECT_EQ(ys(file.Pressure), (std::vector<double>{70.25, 70.5}));
    EXPECT_EQ(ys(file.BHT), (std::vector<double>{176.5, 176.75}));
    EXPECT_EQ(ys(file.Spinner), (std::vector<double>{60.0, 61.5}));
    EXPECT_NEAR(file.Pressure.x(1), file.start + kHour, 1e-12);
}

struct StopCase {
    const char* file;
    StopCause cause;
    // Also checked against the Spinner set, so each stop fixture keeps the same count in both;
    // messageStart is a prefix of the message.
    std::size_t pressurePoints;
    const char* messageStart;
};

class RvxFileStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RvxFileStops, KeepThePointsBeforeTheLineAndSayWhy) {
    const GaugeFileRead file = read(GetParam().file);
    ASSERT_TRUE(file.stop.has_value());
    EXPECT_EQ(file.stop->cause, GetParam().cause);
    EXPECT_EQ(file.Pressure.size(), GetParam().pressurePoints);
    EXPECT_EQ(file.Spinner.size(), GetParam().pressurePoints);
    EXPECT_TRUE(file.stop->message.starts_with(GetParam().messageStart)) << file.stop->message;
}

// Test names come from the fixture name with dots turned into underscores, e.g. "short_line_rvx".
INSTANTIATE_TEST_SUITE_P(Fixtures, RvxFileStops,
                         ::testing::Values(StopCase{"short_line.rvx", StopCause::Value, 1,
                                                    "invalid value found in file "},
                                           StopCase{"bad_time.rvx", StopCause::Time, 1,
                                                    "Incopatible Time format \nLine 7 of "},
                                           StopCase{"bad_start.rvx", StopCause::StartDate, 0,
                                                    "Incompatible date format\n"}),
                         [](const ::testing::TestParamInfo<StopCase>& param) {
                             std::string name = param.param.file;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

TEST(RvxFile, ATimeThatCannotBeReadIsNamedWithItsFileAndLine) {
    const GaugeFileRead file = read("bad_time.rvx");
    // The time message quotes the full fixture path followed by the bad token.
    EXPECT_NE(file.stop->message.find(fixture("bad_time.rvx") + ": '0.0O200'"), std::string::npos)
        << file.stop->message;
}

TEST(RvxFile, AMissingValueIsNamedWithItsLine) {
    const GaugeFileRead file = read("short_line.rvx");
    // The value message ends the file path with a newline before the line number and says which
    // kind of problem was found.
    EXPECT_NE(file.stop->message.find("short_line.rvx\nLine 7: a value is missing"),
              std::string::npos)
        << file.stop->message;
}

}  // namespace
}  // namespace veltrix
