/*
 * Tests calculateGradients and clearGradients on a StopGradients table filled as stop capture
 * fills it: one row per stop, with depth, pressure and temperature texts. The calculation first
 * fills the TVD column. It then gives each stop after the first a pressure and a temperature
 * gradient against the stop before it, and adds plot points. Problems are reported through the
 * user port, and the tests read the warnings and errors back from a ScriptedUserPort.
 * clearGradients empties the computed columns and the plot but keeps the captured readings.
 */
#include "veltrix/gradients/gradient_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

// One captured stop, as the texts written into its row.
struct Stop {
    std::string depth;
    std::string pressure;
    std::string temperature;
};

// Captured stops of a well that is not deviated.
StopGradients stopsOf(const std::vector<Stop>& stops) {
    StopGradients gradients;
    int row = 0;
    for (const Stop& stop : stops) {
        gradients.table.setCell(row, GradientTable::DepthColumn, stop.depth);
        gradients.table.setCell(row, GradientTable::PressureColumn, stop.pressure);
        gradients.table.setCell(row, GradientTable::TemperatureColumn, stop.temperature);
        ++row;
    }
    // Set as capture leaves it, one past the number of stops, so stopCount covers exactly the
    // filled rows.
    gradients.stops.nextStop = row + 1;
    return gradients;
}

// The texts of one column for every stop row.
std::vector<std::string> column(const StopGradients& gradients, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < gradients.stops.stopCount(); ++row) {
        texts.push_back(gradients.table.cell(row, column));
    }
    return texts;
}

// The first line shared by every warning in the early-ending cases below.
const std::string kRepeatedStop = "Division by Zero, there must be a stop Gradient repeated\n";

// A gradient is the change in the reading over the change in TVD. For pressure this gives (150 −
// 100) / (2000 − 1000) = 0.0500, then (250 − 150) / 500 = 0.2000; for temperature, 10 / 1000 =
// 0.0100 and 20 / 500 = 0.0400. Without a deviation survey, TVD copies the depth text.
TEST(CalculateGradients, EachStopFromTheOneBeforeItPerUnitOfTvd) {
    StopGradients gradients = stopsOf({{"1000.00", "100.00", "50.00"},
                                       {"2000.00", "150.00", "60.00"},
                                       {"2500.00", "250.00", "80.00"}});
    rvx::testing::ScriptedUserPort port;
    ASSERT_TRUE(calculateGradients(gradients, '.', port));
    EXPECT_TRUE(port.events.empty());
    EXPECT_EQ(column(gradients, GradientTable::TvdColumn),
              (std::vector<std::string>{"1000.00", "2000.00", "2500.00"}));
    EXPECT_EQ(column(gradients, GradientTable::PressureGradientColumn),
              (std::vector<std::string>{"", "0.0500", "0.2000"}));
    EXPECT_EQ(column(gradients, GradientTable::TemperatureGradientColumn),
              (std::vector<std::string>{"", "0.0100", "0.0400"}));
    ASSERT_EQ(gradients.plot.pressure.size(), 2u);  // stop 1 has no point
    // Each plot point pairs the stop's reading, not its gradient, with the stop's depth.
    EXPECT_EQ(gradients.plot.pressure[1].value, 250.0);
    EXPECT_EQ(gradients.plot.pressure[1].depth, 2500.0);
    EXPECT_EQ(gradients.plot.temperature[0].value, 60.0);

    // Pressing it again draws every point a second time on the same place.
    ASSERT_TRUE(calculateGradients(gradients, '.', port));
    // Points are appended, not replaced, so a second run doubles the plot to four.
    EXPECT_EQ(gradients.plot.pressure.size(), 4u);
    EXPECT_EQ(gradients.plot.temperature[2].depth, 2000.0);

    // Clearing blanks the gradient and TVD columns but keeps the readings, such as 250.00.
    clearGradients(gradients);
    EXPECT_TRUE(gradients.plot.pressure.empty() && gradients.plot.temperature.empty());
    EXPECT_EQ(column(gradients, GradientTable::PressureGradientColumn),
              (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(column(gradients, GradientTable::TvdColumn), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(gradients.table.cell(2, GradientTable::PressureColumn), "250.00");
}

TEST(CalculateGradients, PressuresThatAreNotPositiveSkipOrEndTheCalculation) {
    // Stop 2 has no pressure: the calculation ends there, stop 3 gets nothing either.
    StopGradients ended = stopsOf({{"100", "100", "20"}, {"200", "0", "21"}, {"300", "120", "22"}});
    rvx::testing::ScriptedUserPort port;
    ASSERT_TRUE(calculateGradients(ended, '.', port));
    // A pressure of 0 at stop 2 ends the loop, so no gradient cell or plot point is written and no
    // warning is raised.
    EXPECT_EQ(column(ended, GradientTable::PressureGradientColumn),
              (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(ended.plot.pressure.empty());

    // Stop 1 has no pressure: stop 2 is skipped, stop 3 computed from stop 2.
    StopGradients skipped =
        stopsOf({{"100", "0", "20"}, {"200", "110", "21"}, {"300", "120", "22"}});
    ASSERT_TRUE(calculateGradients(skipped, '.', port));
    // Stop 3 gets (120 − 110) / (300 − 200) = 0.1000.
    EXPECT_EQ(column(skipped, GradientTable::PressureGradientColumn),
              (std::vector<std::string>{"", "", "0.1000"}));
    EXPECT_TRUE(port.events.empty());
}

TEST(CalculateGradients, StopsAtOneTvdOrWithoutNumbersEndWithAWarning) {
    struct Case {
        std::vector<Stop> stops;
        std::string warning;
        std::size_t plotted;
    };
    // In the first case, stops 2 and 3 share TVD 200, so stop 3 divides by zero after stop 2 has
    // been plotted. In the other two cases, a text that is not a number ends the run before any
    // point is plotted.
    const std::vector<Case> cases{
        {{{"100", "10", "20"}, {"200", "12", "21"}, {"200", "13", "22"}, {"300", "14", "23"}},
         kRepeatedStop + "Floating point division by zero",
         1},
        // Without a merge the depths are blanks, copied to TVD.
        {{{" ", "10", "20"}, {" ", "12", "21"}},
         kRepeatedStop + "' ' is not a valid floating point value",
         0},
        {{{"100", "10", "20"}, {"200", "12", "warm"}},
         kRepeatedStop + "'warm' is not a valid floating point value",
         0},
    };
    for (const Case& c : cases) {
        StopGradients gradients = stopsOf(c.stops);
        rvx::testing::ScriptedUserPort port;
        ASSERT_TRUE(calculateGradients(gradients, '.', port));
        // Each case ends with exactly one warning: the repeated-stop line followed by the division
        // or parse message.
        EXPECT_EQ(port.textsOf(Kind::Warning), std::vector<std::string>{c.warning});
        EXPECT_EQ(gradients.plot.pressure.size(), c.plotted);
    }
}

// An empty first depth makes the call return false and leaves TVD unfilled. A deviated well with
// an empty survey still returns true, but it reports the parse failure as an error, not a warning.
TEST(CalculateGradients, DoesNothingWithoutAFirstDepthAndReportsASurveyWithoutNumbers) {
    StopGradients empty = stopsOf({{"", "10", "20"}, {"200", "12", "21"}});
    rvx::testing::ScriptedUserPort port;
    EXPECT_FALSE(calculateGradients(empty, '.', port));
    EXPECT_EQ(empty.table.cell(1, GradientTable::TvdColumn), "");

    StopGradients deviated = stopsOf({{"100", "10", "20"}, {"200", "12", "21"}});
    deviated.deviated = true;  // its survey is still empty
    EXPECT_TRUE(calculateGradients(deviated, '.', port));
    EXPECT_EQ(port.textsOf(Kind::Error),
              std::vector<std::string>{"'' is not a valid floating point value"});
    EXPECT_TRUE(port.textsOf(Kind::Warning).empty());
}

}  // namespace
}  // namespace veltrix
