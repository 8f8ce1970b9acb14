/*
 * Checks readDepthFile, which takes a path and a DepthReadContext and returns a DepthFileRead.
 * That result holds the file's kind, a header with the time unit token, units and tracker serial,
 * a start date-time, and the time, depth, speed and tension columns. A bad line ends the reading
 * with a stop that carries a cause and a message, and the points before it remain. A missing file
 * makes the Result fail instead. A parameterised table checks kind, header and counts for each
 * fixture, and single tests trace how times, speeds and starts are derived.
 */
#include "veltrix/readers/depth_file_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/date_time.h"

namespace veltrix {
namespace {

// DateTime counts days, so a second is 1/86400.
constexpr double kSecond = 1.0 / 86400.0;

std::string fixture(const std::string& name) {
    return std::string(RVX_FIXTURES_DIR) + "/depth/" + name;
}

// Expects success and names the fixture on failure; an empty context leaves now, units and date
// order at their defaults.
DepthFileRead read(const std::string& name, const DepthReadContext& context = {}) {
    rvx::Result<DepthFileRead> result = readDepthFile(fixture(name), context);
    EXPECT_TRUE(result.ok()) << name;
    return std::move(result).value();
}

rvx::DateTime at(int year, int month, int day, int hour, int minute, int second) {
    return rvx::encodeDateTime({year, month, day, hour, minute, second, 0});
}

// One fixture's expectations; stop is empty when the whole file reads through without a stop.
struct KindCase {
    const char* file;
    DepthFileKind kind;
    std::size_t points;
    bool hasTension;
    const char* timeUnitToken;
    DepthUnitTexts units;
    std::optional<StopCause> stop;
};

class DepthFileKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(DepthFileKinds, ReadsHeaderUnitsAndEveryPointInFileOrder) {
    const KindCase& c = GetParam();
    const DepthFileRead file = read(c.file);
    EXPECT_EQ(file.kind, c.kind);
    EXPECT_EQ(file.header.timeUnitToken, c.timeUnitToken);
    EXPECT_EQ(file.header.units.depth, c.units.depth);
    EXPECT_EQ(file.header.units.speed, c.units.speed);
    EXPECT_EQ(file.header.units.tension, c.units.tension);
    EXPECT_EQ(file.pointCount(), c.points);
    EXPECT_EQ(file.columns.time->size(), c.points);
    EXPECT_EQ(file.columns.speed->size(), c.points);
    // Kinds without a tension column leave that column empty rather than filling it with zeros.
    EXPECT_EQ(file.columns.tension->size(), c.hasTension ? c.points : 0);
    EXPECT_EQ(file.stop.has_value(), c.stop.has_value());
    // The cause is compared only when both sides have a stop, since a difference in presence has
    // already failed above.
    if (file.stop && c.stop) {
        EXPECT_EQ(file.stop->cause, *c.stop);
    }
}

// Units supplied by the job, which come back unchanged when a file's units line is not read.
const DepthUnitTexts kCurrent{" ft", "ft/min", "lb/ft"};

// In the QzDepth rows the speed and tension units are built around the depth unit, so ft gives
// ft/min and lb/ft; with no depth unit, empty.dep shows the bare "/min" and "lb/". The tracker and
// export rows do not follow that pattern.
INSTANTIATE_TEST_SUITE_P(Fixtures, DepthFileKinds,
                         ::testing::Values(KindCase{"qz_secs.dep",
                                                    DepthFileKind::QzDepth,
                                                    5,
                                                    false,
                                                    "(secs)",
                                                    {"ft", "ft/min", "lb/ft"},
                                                    std::nullopt},
                                           KindCase{"tracker.rec",
                                                    DepthFileKind::Tracker,
                                                    3,
                                                    true,
                                                    "(secs)",
                                                    {"m", "m/min", "lbs"},
                                                    std::nullopt},
                                           KindCase{"export.dxt",
                                                    DepthFileKind::SurfaceExport,
                                                    2,
                                                    false,
                                                    "sec",
                                                    {"m", "ft/min", "lb/ft"},
                                                    std::nullopt},
                                           // LineWise units come from the fixed-layout column
                                           // header and only title the axes.
                                           KindCase{"linewise.txt",
                                                    DepthFileKind::LineWise,
                                                    2,
                                                    true,
                                                    "(secs)",
                                                    {"ft", "ft/min", "lbs"},
                                                    std::nullopt},
                                           KindCase{"horas.dep",
                                                    DepthFileKind::QzDepth,
                                                    3,
                                                    false,
                                                    "(horas)",
                                                    {"m", "m/min", "lb/m"},
                                                    std::nullopt},
                                           KindCase{"real_time.dep",
                                                    DepthFileKind::QzDepth,
                                                    2,
                                                    false,
                                                    "(real-time)",
                                                    {"ft", "ft/min", "lb/ft"},
                                                    std::nullopt},
                                           KindCase{"bad_time.dep",
                                                    DepthFileKind::QzDepth,
                                                    2,
                                                    false,
                                                    "(secs)",
                                                    {"ft", "ft/min", "lb/ft"},
                                                    StopCause::Time},
                                           KindCase{"bad_value.dep",
                                                    DepthFileKind::QzDepth,
                                                    2,
                                                    false,
                                                    "(secs)",
                                                    {"ft", "ft/min", "lb/ft"},
                                                    StopCause::Value},
                                           KindCase{"missing_value.rec",
                                                    DepthFileKind::Tracker,
                                                    1,
                                                    true,
                                                    "(secs)",
                                                    {"m", "m/min", "lbs"},
                                                    StopCause::Value},
                                           KindCase{"bad_start.dep",
                                                    DepthFileKind::QzDepth,
                                                    0,
                                                    false,
                                                    "(secs)",
                                                    {"ft", "ft/min", "lb/ft"},
                                                    StopCause::StartDate},
                                           KindCase{"empty.dep",
                                                    DepthFileKind::QzDepth,
                                                    0,
                                                    false,
                                                    "",
                                                    {"", "/min", "lb/"},
                                                    StopCause::StartDate}));

TEST(DepthFileReader, ElapsedSecondsAreAddedToTheStart) {
    const DepthFileRead file = read("qz_secs.dep");
    const rvx::DateTime start = at(2024, 1, 15, 10, 0, 0);
    EXPECT_DOUBLE_EQ(file.start, start);
    // The line "12.5 123.5" is 10:00:12.5 of that day at depth 123.5.
    EXPECT_NEAR((*file.columns.time)[2], start + 12.5 * kSecond, 1e-9 * kSecond);
    EXPECT_DOUBLE_EQ((*file.columns.depth)[2], 123.5);
    // Decoding splits the half second into whole seconds and milliseconds: 12 and 500.
    const rvx::CivilDateTime civil = rvx::decodeDateTime((*file.columns.time)[2]);
    EXPECT_EQ(civil.second, 12);
    EXPECT_EQ(civil.millisecond, 500);
}

TEST(DepthFileReader, DepSpeedIsDepthPerMinuteFromTheSecondLineOnAndSurvivesEqualTimes) {
    const DepthFileRead file = read("qz_secs.dep");
    const auto& speed = *file.columns.speed;
    const auto& depth = *file.columns.depth;
    const auto& time = *file.columns.time;
    // Depth change over time change, with the time difference turned from days into minutes by 24
    // * 60.
    const auto perMinute = [&](std::size_t i) {
        return (depth[i] - depth[i - 1]) / ((time[i] - time[i - 1]) * 24 * 60);
    };
    // The first two points both read 0, and point 2 is the first computed speed.
    EXPECT_EQ(speed[0], 0.0);
    EXPECT_EQ(speed[1], 0.0);
    EXPECT_DOUBLE_EQ(speed[2], perMinute(2));
    // Lines 3 and 4 share the time 12.5 s: the point keeps the speed before it.
    ASSERT_EQ(time[3], time[2]);
    // Copying the previous speed avoids dividing by a zero time step.
    EXPECT_DOUBLE_EQ(speed[3], speed[2]);
    // Point 4 uses the gap from point 3, so the repeated time does not disturb it; the looser
    // tolerance allows for rounding of the day fractions.
    EXPECT_NEAR(speed[4], perMinute(4), 1e-6);
}

TEST(DepthFileReader, TrackerColumnsSerialAndDashedStart) {
    const DepthFileRead file = read("tracker.rec");
    // The tracker header carries a serial, and its dashed start reads as 08:30 on 3 February 2024.
    EXPECT_EQ(file.header.trackerSerial, "TRK-4411");
    EXPECT_DOUBLE_EQ(file.start, at(2024, 2, 3, 8, 30, 0));
    EXPECT_DOUBLE_EQ((*file.columns.tension)[1], 510.0);
    EXPECT_DOUBLE_EQ((*file.columns.depth)[1], 20.0);
    EXPECT_DOUBLE_EQ((*file.columns.speed)[2], 11.5);
}

TEST(DepthFileReader, SurfaceExportStartIsMonthFirstFromTheLineEnd) {
    const DepthFileRead file = read("export.dxt");
    // Month first: the start at the end of the line reads as 4 March 2024 at 11:00, and point 1
    // lies 3600 s later.
    EXPECT_DOUBLE_EQ(file.start, at(2024, 3, 4, 11, 0, 0));
    EXPECT_NEAR((*file.columns.time)[1], file.start + 3600 * kSecond, 1e-9);
    EXPECT_DOUBLE_EQ((*file.columns.speed)[1], 0.5);
}

TEST(DepthFileReader, LineWiseStartsAtTheMomentOfLoading) {
    DepthReadContext context;
    // The LineWise start is taken from context.now, and point 1 then lies 30 s after it.
    context.now = at(2025, 6, 1, 12, 0, 0);
    const DepthFileRead file = read("linewise.txt", context);
    EXPECT_DOUBLE_EQ(file.start, context.now);
    EXPECT_NEAR((*file.columns.time)[1], context.now + 30 * kSecond, 1e-9);
    EXPECT_DOUBLE_EQ((*file.columns.tension)[1], 310.0);
}

TEST(DepthFileReader, UpperCaseExtensionIsOtherKindParsedWithTheJobsDateOrder) {
    DepthReadContext context;
    context.currentUnits = kCurrent;
    context.dateOrder = DateOrder::DayMonthYear;
    // The upper-case .DEP extension makes this the Other kind rather than QzDepth.
    const DepthFileRead file = read("other_pattern.DEP", context);
    EXPECT_EQ(file.kind, DepthFileKind::Other);
    EXPECT_EQ(file.header.units.depth, kCurrent.depth);  // units line not read
    EXPECT_EQ(file.header.units.speed, kCurrent.speed);
    EXPECT_FALSE(file.stop.has_value());
    // Day-month-year order reads the start as 15 January 2024 at 10:00, and the "(hours)" unit
    // puts point 1 half an hour later, 0.5/24 days.
    EXPECT_DOUBLE_EQ(file.start, at(2024, 1, 15, 10, 0, 0));
    EXPECT_NEAR((*file.columns.time)[1], file.start + 0.5 / 24, 1e-9);  // "(hours)"

    // The same text under year-month-day does not parse, so the read stops at the start date.
    context.dateOrder = DateOrder::YearMonthDay;
    const DepthFileRead yearFirst = read("other_pattern.DEP", context);
    ASSERT_TRUE(yearFirst.stop.has_value());
    EXPECT_EQ(yearFirst.stop->cause, StopCause::StartDate);
}

// "(horas)" is not a recognised unit, so every time is 0. With every time step zero, each point
// keeps the speed before it, which starts at 0.
TEST(DepthFileReader, UnknownTimeUnitGivesEveryPointTimeZero) {
    const DepthFileRead file = read("horas.dep");
    for (const double time : file.columns.time->values()) EXPECT_EQ(time, 0.0);
    for (const double speed : file.columns.speed->values()) EXPECT_EQ(speed, 0.0);
}

TEST(DepthFileReader, RealTimeTakesADateAndATimeToken) {
    const DepthFileRead file = read("real_time.dep");
    // Each line gives a date and a clock time, so points can cross midnight: 23:59:59, then
    // 00:00:01 the next day.
    EXPECT_NEAR((*file.columns.time)[0], at(2024, 1, 15, 23, 59, 59), 1e-9);
    EXPECT_NEAR((*file.columns.time)[1], at(2024, 1, 16, 0, 0, 1), 1e-9);
    EXPECT_DOUBLE_EQ((*file.columns.depth)[1], 20.0);
}

struct MessageCase {
    const char* file;
    const char* opening;
    const char* mentions;
};

class DepthFileMessages : public ::testing::TestWithParam<MessageCase> {};

// In `mentions`, "@" stands for the file's path.
TEST_P(DepthFileMessages, NameTheProblem) {
    // Each case needs a stop, whose message must open with opening and contain mentions.
    const DepthFileRead file = read(GetParam().file);
    ASSERT_TRUE(file.stop.has_value());
    std::string mentions = GetParam().mentions;
    // Only the first @ is replaced, with the fixture's full path.
    if (const std::size_t marker = mentions.find('@'); marker != std::string::npos) {
        mentions.replace(marker, 1, fixture(GetParam().file));
    }
    EXPECT_TRUE(file.stop->message.starts_with(GetParam().opening)) << file.stop->message;
    EXPECT_NE(file.stop->message.find(mentions), std::string::npos) << file.stop->message;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DepthFileMessages,
    ::testing::Values(MessageCase{"bad_start.dep", "Incompatible date format\n",
                                  "\nPlease double check Date Format on Utilities"},
                      MessageCase{"bad_time.dep",
                                  "Incompatible time format, it must be hh:mm:ss \n",
                                  "Line 9 of @: '1x'"},
                      MessageCase{"bad_value.dep", "Line 9 of ", "Line 9 of @: '1,4'"},
                      MessageCase{"missing_value.rec", "Line 8 of ",
                                  "Line 8 of @: a value is missing. The depth file was read"}));

// A file that cannot be opened fails the Result itself instead of returning a stop.
TEST(DepthFileReader, MissingFileIsAnError) {
    EXPECT_FALSE(readDepthFile(fixture("no_such_file.dep"), {}).ok());
}

}  // namespace
}  // namespace veltrix
