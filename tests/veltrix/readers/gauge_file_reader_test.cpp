/*
 * Tests readGaugeFile and the text readers behind it on gauge, CCL and spinner fixtures and on
 * inline texts. Times are compared as rvx::DateTime day numbers, so kSecond and kHour turn seconds
 * and hours into fractions of a day. A parameterised table checks each fixture's time-unit token,
 * the point count of every filled data set and the stop cause. Further tests check layouts, units,
 * values, point times and the exact stop messages. A stop comes inside a successful read and keeps
 * the points before it, while a file that cannot be opened makes the result itself fail.
 */
#include "veltrix/readers/gauge_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "veltrix/readers/ccl_file_reader.h"
#include "veltrix/readers/spinner_file_reader.h"

namespace veltrix {
namespace {

// A DateTime counts days, so one second is 1/86400 and one hour 1/24 of a unit; e.g. 10 s after
// the start is start + 10 * kSecond.
constexpr double kSecond = 1.0 / 86400.0;
constexpr double kHour = 1.0 / 24.0;

std::string fixture(const std::string& name) {
    return std::string(RVX_FIXTURES_DIR) + "/gauge/" + name;
}

// On failure a test failure naming the fixture is recorded and an empty read is returned, so the
// test goes on with no points.
GaugeFileRead read(DataKind kind, const std::string& name, const GaugeReadContext& context = {}) {
    rvx::Result<GaugeFileRead> result = readGaugeFile(kind, fixture(name), context);
    EXPECT_TRUE(result.ok()) << name;
    return result.ok() ? std::move(result).value() : GaugeFileRead{};
}

// Times on 2024-01-15, the day the gauge fixtures compared with it start on.
rvx::DateTime at(int hour, int minute, int second, int millisecond = 0) {
    return rvx::encodeDateTime({2024, 1, 15, hour, minute, second, millisecond});
}

// Copies of a set's times (and, below, its values), so a whole column compares with one EXPECT_EQ.
std::vector<double> xs(const DataSet& set) {
    return {set.xs().begin(), set.xs().end()};
}
std::vector<double> ys(const DataSet& set) {
    return {set.ys().begin(), set.ys().end()};
}

// A fixture's name as a test name: "ccl_rtd.rec" gives "ccl_rtd_rec".
std::string caseName(std::string file) {
    std::ranges::replace(file, '.', '_');
    return file;
}

struct FileCase {
    DataKind kind;
    const char* file;
    // The time token of the units line as the file spells it; empty when the read stops before any
    // point.
    const char* timeUnitToken;
    // Point count of each data set the kind fills, in the job's order.
    std::vector<std::size_t> counts;
    // nullopt when the read must reach the end of the file without a stop.
    std::optional<StopCause> stop;
};

class GaugeFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(GaugeFiles, ReadEveryPointOfEachDataSetUpToAnyStop) {
    const FileCase& c = GetParam();
    const GaugeFileRead file = read(c.kind, c.file);
    EXPECT_EQ(file.timeUnitToken, c.timeUnitToken);
    std::vector<std::size_t> counts;
    // filledDataSets yields only the sets the kind fills, so a temperature-only CCL file gives a
    // single count.
    for (const NamedDataSet& set : filledDataSets(file)) counts.push_back(set.set->size());
    EXPECT_EQ(counts, c.counts);
    // ASSERT keeps stop from being dereferenced below when absent; an unexpected stop prints its
    // message.
    ASSERT_EQ(file.stop.has_value(), c.stop.has_value()) << (file.stop ? file.stop->message : "");
    if (c.stop) {
        EXPECT_EQ(file.stop->cause, *c.stop);
    }
}

// A stop keeps the points read before it: pressure_bad_value keeps 2 points per set and
// pressure_bad_time 1, while a bad start date leaves no points and an empty token.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, GaugeFiles,
    ::testing::Values(
        // A blank line 4 ends the header; line 5 is skipped and line 6 holds the units. A line
        // with time and pressure only adds no temperature point.
        FileCase{DataKind::Pressure, "gauge_blank_line4.rec", "(secs)", {3, 2}, std::nullopt},
        FileCase{DataKind::Pressure, "recorder.rec", "(hours)", {2, 2}, std::nullopt},
        FileCase{DataKind::Pressure, "pressure_horas.rec", "(Horas)", {1, 1}, std::nullopt},
        FileCase{DataKind::Pressure, "pressure_real_time.rec", "(Real-Time)", {2, 2}, std::nullopt},
        FileCase{DataKind::Pressure, "pressure_bad_value.rec", "(secs)", {2, 2}, StopCause::Value},
        FileCase{DataKind::Pressure, "pressure_bad_time.rec", "(secs)", {1, 1}, StopCause::Time},
        FileCase{DataKind::Pressure, "pressure_bad_start.rec", "", {0, 0}, StopCause::StartDate},
        FileCase{DataKind::Ccl, "ccl_rtd.rec", "(secs)", {3, 3}, std::nullopt},
        FileCase{DataKind::Ccl, "temperature_only.trec", "(hours)", {2}, std::nullopt},
        FileCase{DataKind::Ccl, "ccl_horas.rec", "(horas)", {2, 2}, std::nullopt},
        FileCase{DataKind::Ccl, "ccl_bad_value.rec", "(secs)", {1, 1}, StopCause::Value},
        FileCase{DataKind::Spinner, "spinner.rec", "(Hours)", {3}, std::nullopt}),
    [](const ::testing::TestParamInfo<FileCase>& param) { return caseName(param.param.file); });

TEST(PressureFile, GaugeLayoutUnitsAndTimesInSeconds) {
    const GaugeFileRead file = read(DataKind::Pressure, "gauge_blank_line4.rec");
    // Gauge layout: times are seconds from the start, so the second pressure line lies 10 s after
    // it.
    EXPECT_FALSE(file.recorderLayout);
    EXPECT_DOUBLE_EQ(file.start, at(10, 0, 0));
    EXPECT_EQ(file.units.pressure, "psiA");
    EXPECT_EQ(file.units.temperature, "DegC");
    EXPECT_EQ(ys(file.Pressure), (std::vector<double>{1000.5, 1001.0, 1002.0}));
    EXPECT_EQ(ys(file.Temperature), (std::vector<double>{25.1, 25.3}));
    EXPECT_NEAR(file.Pressure.x(1), file.start + 10 * kSecond, 1e-9);
    // The second data line has a pressure but no temperature, so the second temperature point
    // takes the third pressure line's time.
    EXPECT_EQ(file.Temperature.x(1), file.Pressure.x(2));
}

TEST(PressureFile, RecorderLayoutTakesItsDateFormatFromLineTwoAndSplitsAtCommas) {
    GaugeReadContext context;
    context.dateOrder = DateOrder::MonthDayYear;  // the file's own format wins
    const GaugeFileRead file = read(DataKind::Pressure, "recorder.rec", context);
    EXPECT_TRUE(file.recorderLayout);
    // The start still decodes to 10:00 on 2024-01-15 although the context asks for month-day-year.
    EXPECT_DOUBLE_EQ(file.start, at(10, 0, 0));
    EXPECT_EQ(file.units.pressure, "kPaA");
    EXPECT_EQ(file.units.temperature, "DegF");
    EXPECT_EQ(ys(file.Pressure), (std::vector<double>{101.3, 102.5}));
    EXPECT_EQ(ys(file.Temperature), (std::vector<double>{70.0, 71.5}));
    // Recorder times are hours: the first line's 0.5 lies half an hour after the start.
    EXPECT_NEAR(file.Pressure.x(0), file.start + 0.5 * kHour, 1e-9);
}

TEST(PressureFile, ForeignHoursAndCalendarTimesWithMilliseconds) {
    const GaugeFileRead horas = read(DataKind::Pressure, "pressure_horas.rec");
    // "(Horas)" is read as hours, so 0.5 gives the start plus half an hour.
    EXPECT_NEAR(horas.Pressure.x(0), horas.start + 0.5 * kHour, 1e-9);
    const GaugeFileRead calendar = read(DataKind::Pressure, "pressure_real_time.rec");
    // Real-time lines carry the calendar time itself, to the millisecond: 10:00:05.250.
    EXPECT_NEAR(calendar.Pressure.x(0), at(10, 0, 5, 250), 1e-9);
    EXPECT_NEAR(calendar.Pressure.x(1), at(10, 0, 10), 1e-9);
}

TEST(GaugeFileMessages, NameTheFileTheLineAndTheProblem) {
    const GaugeFileRead value = read(DataKind::Pressure, "pressure_bad_value.rec");
    // Messages are compared verbatim; value messages name the file before the line, time messages
    // the line before the file.
    EXPECT_EQ(value.stop->message, "invalid value found in file " +
                                       fixture("pressure_bad_value.rec") +
                                       "\nLine 9: '10O2.0' is not a valid number. The points "
                                       "before this line were kept.");
    const GaugeFileRead time = read(DataKind::Pressure, "pressure_bad_time.rec");
    EXPECT_EQ(time.stop->message, "Incopatible Time format \nLine 8 of " +
                                      fixture("pressure_bad_time.rec") +
                                      ": '1O' is not a valid number");
    const GaugeFileRead start = read(DataKind::Pressure, "pressure_bad_start.rec");
    // The first 25 characters are "Incompatible date format" and its newline.
    EXPECT_EQ(start.stop->message.substr(0, 25), "Incompatible date format\n");
    EXPECT_TRUE(start.stop->message.ends_with("\nPlease double check Date Format on Utilities"));
    const GaugeFileRead ccl = read(DataKind::Ccl, "ccl_bad_value.rec");
    EXPECT_NE(ccl.stop->message.find("Line 8: 'hot' is not a valid number"), std::string::npos);
}

TEST(GaugeFileMessages, ATimeThatCannotBeReadNamesTheFileAndTheLine) {
    using TextReader =
        GaugeFileRead (*)(std::string_view, const GaugeReadContext&, std::string_view);
    struct TimeCase {
        TextReader read;
        const char* text;
        const char* message;
    };
    const TimeCase cases[] = {
        {readCclText,
         "Start Time: 2024/01/15 10:00:00\nCCL tool\nRTD tool\n\nTime CCL Temperature\n"
         "(secs) (counts) (DegC)\n0 40 80.0\n1x 100 80.5\n",
         "Incompatible Time format \nLine 8 of tool.rec: '1x' is not a valid number"},
        {readSpinnerText,
         "Start of job : 2024/01/15 10:00:00\nName of File : tool.rec\nSerial Number:\n\n"
         "Time Revolutions\n(Hours) (rev/sec)\n0.000278 1.5\n0.0005S6 2.25\n",
         "Incopatible Time format \nLine 8 of tool.rec: '0.0005S6' is not a valid number"},
    };
    for (const TimeCase& c : cases) {
        // The name passed here is the one the message quotes, where readGaugeFile quotes the path.
        const GaugeFileRead file = c.read(c.text, GaugeReadContext{}, "tool.rec");
        ASSERT_TRUE(file.stop.has_value()) << c.message;
        EXPECT_EQ(file.stop->cause, StopCause::Time);
        EXPECT_EQ(file.stop->message, c.message);
        for (const NamedDataSet& kept : filledDataSets(file)) EXPECT_EQ(kept.set->size(), 1u);
    }
}

TEST(CclFile, FirstCclPointIsZeroAndLaterOnesTakeTheGain) {
    const GaugeFileRead file = read(DataKind::Ccl, "ccl_rtd.rec");
    // The first CCL point comes out as 0.0 and the following ones are scaled by the gain.
    EXPECT_TRUE(file.hasCclColumn);
    EXPECT_DOUBLE_EQ(file.start, at(10, 0, 0));
    EXPECT_EQ(ys(file.CCL), (std::vector<double>{0.0, 5.0, 10.0}));
    EXPECT_EQ(ys(file.BHT), (std::vector<double>{80.0, 80.5, 81.25}));
    EXPECT_EQ(file.units.ccl, "counts");
    EXPECT_EQ(file.units.rtd, "DegC");
    // Times are seconds: the third RTD point lies 2 s after the start.
    EXPECT_NEAR(file.BHT.x(2), file.start + 2 * kSecond, 1e-9);
}

TEST(CclFile, TwoTokenUnitsLineIsATemperatureOnlyFile) {
    const GaugeFileRead file = read(DataKind::Ccl, "temperature_only.trec");
    // A units line with two tokens means time and temperature only, so CCL stays empty and BHT is
    // filled, here in DegF with times in hours (0.25 h for the first).
    EXPECT_FALSE(file.hasCclColumn);
    EXPECT_TRUE(file.CCL.empty());
    EXPECT_EQ(file.units.rtd, "DegF");
    EXPECT_EQ(ys(file.BHT), (std::vector<double>{176.0, 177.5}));
    EXPECT_NEAR(file.BHT.x(0), file.start + 0.25 * kHour, 1e-9);
}

TEST(CclFile, ForeignHoursAreUnknownToTheCclReaderAndGiveTimeZero) {
    const GaugeFileRead file = read(DataKind::Ccl, "ccl_horas.rec");
    // The pressure reader reads "(Horas)" as hours, but the CCL reader does not know "(horas)",
    // and every time comes out as 0.0 rather than an offset from the start.
    EXPECT_EQ(xs(file.BHT), (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(xs(file.CCL), (std::vector<double>{0.0, 0.0}));
}

TEST(SpinnerFile, ReadsTheUnitsOfLineSixAndTheRateAsTheRestOfTheLine) {
    const GaugeFileRead file = read(DataKind::Spinner, "spinner.rec");
    EXPECT_EQ(file.units.spinner, "rev/sec");
    EXPECT_EQ(ys(file.Spinner), (std::vector<double>{1.5, 2.25, -0.125}));
    // 0.000278 hours is about one second; the tight tolerance checks the hour conversion itself.
    EXPECT_NEAR(file.Spinner.x(0), file.start + 0.000278 * kHour, 1e-12);
}

// The layout "Save Modifications to File" writes: hours since the start with 6 decimals in 10
// characters, the rate with 3 decimals in 12.
std::string savedSpinnerFile(const std::vector<double>& hours, const std::vector<double>& rates) {
    std::string text =
        "Start of job : 2024/01/15 10:00:00\r\nName of File : /data/s.rec\r\nSerial Number:\r\n"
        "\r\n  Time         Revolutions\r\n (Hours)        (rev/sec)\r\n";
    for (std::size_t i = 0; i < hours.size(); ++i) {
        // Each line takes 22 characters plus CRLF and the terminator for these values, well inside
        // 64.
        char line[64];
        std::snprintf(line, sizeof line, "%10.6f%12.3f\r\n", hours[i], rates[i]);
        text += line;
    }
    return text;
}

TEST(SpinnerFile, SavedFileReadsBackWithinTheWrittenPrecision) {
    const std::vector<double> hours{0.0001234567, 1.5000004, 12.3456789, 99.9999996};
    const std::vector<double> rates{0.00049, -3.14159, 12.3456, 1000.0004};
    const GaugeFileRead file =
        readSpinnerText(savedSpinnerFile(hours, rates), GaugeReadContext{}, "s.rec");
    ASSERT_FALSE(file.stop.has_value());
    ASSERT_EQ(file.Spinner.size(), hours.size());
    for (std::size_t i = 0; i < hours.size(); ++i) {
        // Times are turned back into hours since the start; both tolerances are half the last
        // written digit (0.5e-6 h, 0.0005 for the rate), e.g. 0.0001234567 is written 0.000123 and
        // lands 4.6e-7 off.
        EXPECT_NEAR((file.Spinner.x(i) - file.start) * 24, hours[i], 0.5e-6) << i;
        EXPECT_NEAR(file.Spinner.y(i), rates[i], 0.0005) << i;
    }
}

TEST(GaugeFileReader, AFileThatCannotBeOpenedFails) {
    // A file that cannot be opened fails the result itself, unlike the stops above, which come
    // inside successful reads.
    EXPECT_FALSE(readGaugeFile(DataKind::Spinner, fixture("no_such.rec"), {}).ok());
}

}  // namespace
}  // namespace veltrix
