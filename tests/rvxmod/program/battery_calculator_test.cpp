/*
 * Tests BatteryCalculator on hand-made current draw tables. It parses the page's text inputs or
 * refuses them with a message, then sums each sensor's draw at the job temperature. The sum is
 * multiplied by the job length to give the charge in ampere-hours, and by capacity a percentage
 * left. Messages, warnings and sounds go to a ScriptedUserPort, which records them by kind for the
 * checks. Helpers for program grid hours, sensor counts and the shown temperature range are
 * checked at the end.
 */
#include "rvxmod/program/battery_calculator.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_user_port.h"

namespace rvxmod::program {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
constexpr const char* kInvalidNumber = "Error: Invalid number format. All digits must be 0-9";
constexpr const char* kSelfDischarge =
    "The battery usage calculator assumes a 25% self discharge from the battery";

// Tables from -20 to 150 C; at 100 C the memory draws 25 mA, a CCL 10, an RTD 5, a gauge 20.
// No CCL row at 30 C.
CurrentDrawTables tablesForTests() {
    CurrentDrawTables tables;
    // A nonzero count of files found; with none the calculator refuses to calculate.
    tables.filesFound = 5;
    tables.minTemperature = -20;
    tables.maxTemperature = 150;
    const auto table = [](double milliamps) {
        // A draw exists only at these four temperatures; at -20 it is half the table's value.
        return TValuesArray{
            {-20, milliamps / 2}, {30, milliamps}, {100, milliamps}, {150, milliamps}};
    };
    tables.tables[static_cast<std::size_t>(SensorKind::Memory)] = table(25);
    tables.tables[static_cast<std::size_t>(SensorKind::CCL)] = {{-20, 5}, {100, 10}, {150, 10}};
    tables.tables[static_cast<std::size_t>(SensorKind::RTD)] = table(5);
    tables.tables[static_cast<std::size_t>(SensorKind::RarodIdirura)] = table(20);
    // The gamma table is loaded but no input counts gamma sensors, so its 99 mA never enters a
    // sum.
    tables.tables[static_cast<std::size_t>(SensorKind::Gamma)] = table(99);
    return tables;
}

// One CCL, one RTD and two gauges; an empty capacity gives no remaining percentage.
BatteryInputs inputs(std::string temperature, std::string hours, std::string capacity = "") {
    BatteryInputs in;
    in.cclCount = "1";
    in.rtdCount = "1";
    in.rarodCount = "2";
    in.temperature = std::move(temperature);
    in.jobLength = std::move(hours);
    in.capacity = std::move(capacity);
    return in;
}

TEST(BatteryCalculator, ChargeIsTheDrawOfEverySensorOverTheJob) {
    BatteryCalculator calculator(tablesForTests());
    rvx::testing::ScriptedUserPort user;
    // 25 + 10 + 5 + 2 x 20 = 80 mA for 10 hours.
    const auto result = calculator.Calculate(inputs("100", "10"), user);
    ASSERT_TRUE(result.has_value());
    // 80 mA for 10 h is 800 mAh, 0.8 Ah, shown with two decimals.
    EXPECT_DOUBLE_EQ(result->chargeUsed, 0.8);
    EXPECT_EQ(chargeUsedText(*result), "0.80");
    EXPECT_FALSE(result->remaining.has_value());  // no capacity: only the charge is shown
    EXPECT_TRUE(user.textsOf(Kind::Warning).empty());
    EXPECT_EQ(user.textsOf(Kind::Sound), std::vector<std::string>{"0"});
}

TEST(BatteryCalculator, DaysAndFahrenheitAreConverted) {
    BatteryCalculator calculator(tablesForTests());
    rvx::testing::ScriptedUserPort user;
    BatteryInputs in = inputs("212", "0.5");
    in.degF = true;
    in.days = true;
    // 212 F is 100 C and half a day is 12 h: 80 mA x 12 h = 960 mAh.
    const auto result = calculator.Calculate(in, user);  // 100 C for 12 hours
    ASSERT_TRUE(result.has_value());
    EXPECT_DOUBLE_EQ(result->chargeUsed, 0.96);
}

TEST(BatteryCalculator, AMissingRowAddsMinusOneMilliampPerSensor) {
    BatteryCalculator calculator(tablesForTests());
    rvx::testing::ScriptedUserPort user;
    // At 30 C: 67 mA for 100 h is 6.7 Ah.
    BatteryInputs in = inputs("30", "100");
    in.cclCount = "3";
    // 25 + 3 x -1 + 5 + 2 x 20 = 67 mA
    EXPECT_DOUBLE_EQ(calculator.Calculate(in, user)->chargeUsed, 6.7);
}

TEST(BatteryCalculator, TheJobTemperatureIsRoundedToAWholeDegree) {
    BatteryCalculator calculator(tablesForTests());
    rvx::testing::ScriptedUserPort user;
    EXPECT_DOUBLE_EQ(calculator.Calculate(inputs("99.5", "10"), user)->chargeUsed, 0.8);
    BatteryInputs below = inputs("-19.5", "1");  // -19.5 rounds up to -19: no row there
    // Five sensors, each at -1 mA, for 1 h: -5 mAh.
    EXPECT_DOUBLE_EQ(calculator.Calculate(below, user)->chargeUsed, -0.005);
    // At -20 every draw is halved: 12.5 + 5 + 2.5 + 2 x 10 = 40 mA for 1 h.
    EXPECT_DOUBLE_EQ(calculator.Calculate(inputs("-20", "1"), user)->chargeUsed, 0.04);
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(2.49), 2);
    // Halves round toward the larger number: 2.5 to 3, -2.5 to -2.
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(-2.6), -3);
}

struct LifeCase {
    const char* name;
    const char* hours;
    const char* capacity;
    // The percentage of usable charge expected to be left, or none when no capacity is given.
    std::optional<double> remaining;
};

// 80 mA; a 10 Ah battery has 7.5 Ah to give.
const LifeCase kLifeCases[] = {
    {"ThreeQuartersUsedLeavesNothing", "93.75", "10", 0.0},
    {"HalfOfTheUsable", "46.875", "10", 50.0},
    {"MoreThanTheBatteryHas", "100", "10", 100 - 8.0 / 7.5 * 100},
    {"EmptyCapacity", "100", "", std::nullopt},
    {"ZeroCapacity", "100", "0", std::nullopt},
};

class BatteryLife : public ::testing::TestWithParam<LifeCase> {};

TEST_P(BatteryLife, IsWhatIsLeftOfTheUsableCharge) {
    BatteryCalculator calculator(tablesForTests());
    rvx::testing::ScriptedUserPort user;
    // 93.75 h x 80 mA = 7.5 Ah, all of the 7.5 usable, giving 0 %; 46.875 h uses 3.75 Ah, giving
    // 50 %; 100 h uses 8 Ah and goes below zero; a capacity of 0 is treated like an empty one.
    const auto result =
        calculator.Calculate(inputs("100", GetParam().hours, GetParam().capacity), user);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->remaining.has_value(), GetParam().remaining.has_value());
    if (result->remaining) {
        EXPECT_DOUBLE_EQ(*result->remaining, *GetParam().remaining);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BatteryLife, ::testing::ValuesIn(kLifeCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BatteryCalculator, TheSelfDischargeWarningComesOnceWithTheFirstCapacity) {
    BatteryCalculator calculator(tablesForTests());
    rvx::testing::ScriptedUserPort user;
    // No capacity yet, so no warning.
    ASSERT_TRUE(calculator.Calculate(inputs("100", "1"), user));
    ASSERT_TRUE(calculator.Calculate(inputs("100", "1", "10"), user));
    ASSERT_TRUE(calculator.Calculate(inputs("100", "1", "10"), user));
    // The second call with a capacity adds nothing: the warning is shown once per calculator.
    EXPECT_EQ(user.textsOf(Kind::Warning), std::vector<std::string>{kSelfDischarge});
}

struct RefusalCase {
    const char* name;
    BatteryInputs in;
    const char* error;
};

// Takes the inputs by value and replaces the one field the pointer to member names.
BatteryInputs with(BatteryInputs in, std::string BatteryInputs::*field, std::string value) {
    in.*field = std::move(value);
    return in;
}

const RefusalCase kRefusals[] = {
    {"CountWithALetter", with(inputs("100", "1"), &BatteryInputs::rtdCount, "2x"), kInvalidNumber},
    {"CountNotWhole", with(inputs("100", "1"), &BatteryInputs::cclCount, "1.5"), kInvalidNumber},
    {"CapacityNotANumber", inputs("100", "1", "ten"), kInvalidNumber},
    {"TemperatureEmpty", inputs("", "1"), kInvalidNumber},
    {"LengthEmpty", inputs("100", ""), kInvalidNumber},
    {"NegativeLength", inputs("100", "-1"), "Error: Can not have negative Job Length"},
    {"TooHot", inputs("151", "1"), "Error: Job temperature is out of range"},
    {"TooCold", inputs("-21", "1"), "Error: Job temperature is out of range"},
};

class BatteryRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Each refusal shows exactly one error and no result.
TEST_P(BatteryRefusal, ShowsItsMessageAndGivesNothing) {
    BatteryCalculator calculator(tablesForTests());
    rvx::testing::ScriptedUserPort user;
    EXPECT_FALSE(calculator.Calculate(GetParam().in, user).has_value());
    EXPECT_EQ(user.textsOf(Kind::Error), std::vector<std::string>{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(Cases, BatteryRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BatteryCalculator, WithoutCurrentDrawFilesNothingIsCalculated) {
    // Default tables with no files found.
    BatteryCalculator calculator(CurrentDrawTables{});
    rvx::testing::ScriptedUserPort user;
    EXPECT_FALSE(calculator.Calculate(inputs("100", "1"), user).has_value());
    EXPECT_EQ(user.textsOf(Kind::Error),
              std::vector<std::string>{
                  "The Current Draw Files can not be found. Please re-install the program"});
}

TEST(BatteryCalculator, TheRangeIsShownInTheChosenUnit) {
    const BatteryCalculator calculator(tablesForTests());
    const TemperatureRange celsius = calculator.shownRange(false);
    const TemperatureRange fahrenheit = calculator.shownRange(true);
    EXPECT_EQ(celsius.min, -20);
    EXPECT_EQ(celsius.max, 150);
    // Converted as C x 9 / 5 + 32: -20 gives -4 and 150 gives 302.
    EXPECT_EQ(fahrenheit.min, -4);
    EXPECT_EQ(fahrenheit.max, 302);
}

TEST(BatteryInputsFromThePage, ProgramGridAndConnectedToolString) {
    ProgramGrid grid;
    grid.rows[0] = {"1", "2", ""};
    grid.rows[1] = {"5", "10.5", ""};
    grid.rows[2] = {"", "", ""};
    grid.rows[3] = {"1", "100", ""};  // after the first empty duration: not counted
    // Durations are added up to the first empty one: 2 + 10.5 = 12.5 h.
    EXPECT_EQ(programGridHours(grid).value(), 12.5);
    EXPECT_EQ(jobLengthText(12.5, false), "12.50");
    // In days: 12.5 / 24 = 0.52.
    EXPECT_EQ(jobLengthText(12.5, true), "0.52");
    grid.rows[1].duration = "1o";
    EXPECT_EQ(programGridHours(grid).error().message, kInvalidNumber);

    TToolChain chain;
    // Of six tools, four are counted: one CCL, one RTD and two gauges.
    for (const std::uint32_t type : {2U, 6U, 4U, 6U, 7U, 1U}) chain.push_back(makeJobTool(type, 1));
    const SensorCounts counts = connectedSensorCounts(chain);
    EXPECT_EQ(counts.ccl, 1);
    EXPECT_EQ(counts.rtd, 1);
    EXPECT_EQ(counts.rarod, 2);
}

}  // namespace
}  // namespace rvxmod::program
