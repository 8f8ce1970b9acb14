/*
 * Checks readLegacyProject, which turns the older text format into a ProjectState; that format is
 * made of blocks that each open with a header in braces. The reader uses the fixture's locale and
 * units and reports to a scripted user port. The fixture's pressure and temperature units end up
 * in the stop list text, and each test that reads more than once resets the state first. Cases
 * cover a fixture holding every block, Merge blocks without run indices, conversion errors,
 * headers out of order, headers after a fixed-column block, and the cap of 50 stops.
 */
#include "veltrix/project/legacy_project_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/support/scripted_user_port.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

class LegacyProject : public ::testing::Test {
protected:
    // These units are the ones appended to each stop entry, as in "Stop #1 =1500.00psi, 85.20degC"
    // below.
    LegacyProject() {
        units.pressure = "psi";
        units.temperature = "degC";
    }

    rvx::Status read(const std::string& text) {
        return readLegacyProject(text, state, locale, units, port);
    }

    // Gathers all JobLog::columnCount cells of row r in column order, so a whole row can be
    // checked against one vector.
    std::vector<std::string> row(const JobLog& log, int r) const {
        std::vector<std::string> cells;
        for (int column = 0; column < JobLog::columnCount; ++column)
            cells.push_back(log.cell(r, column));
        return cells;
    }

    ProjectState state;
    rvx::FormatSettings locale;
    JobUnits units;
    rvx::testing::ScriptedUserPort port;
};

TEST_F(LegacyProject, EveryBlockFillsItsGridsPathsSelectionAndValues) {
    const rvx::Result<std::string> text =
        rvx::readTextFile(std::string(RVX_FIXTURES_DIR) + "/project/every_block.spr");
    ASSERT_TRUE(text.ok());
    ASSERT_TRUE(read(*text).ok());
    // A full, well-formed fixture must raise no warning or error on the port.
    EXPECT_TRUE(port.events.empty());

    const WellInfo& info = state.wellInfo;
    ASSERT_EQ(info.rowCount(), 5);  // four lines and the empty row after them
    EXPECT_EQ(info.cell(1, WellInfo::LabelColumn), "Well");
    EXPECT_EQ(info.cell(1, WellInfo::ValueColumn), "Alpha 1");
    EXPECT_EQ(info.cell(2, WellInfo::LabelColumn), "");
    EXPECT_EQ(info.cell(2, WellInfo::ValueColumn), "");
    EXPECT_EQ(info.cell(3, WellInfo::LabelColumn), "");
    // A line with no separator lands whole in the value column and leaves the label empty.
    EXPECT_EQ(info.cell(3, WellInfo::ValueColumn), "Field notes without a separator");

    EXPECT_EQ(state.files.depth, "/jobs/alpha1/run.dep");
    EXPECT_EQ(state.files.rvx, "/jobs/alpha1/gauge.rvx");
    EXPECT_EQ(state.files.pressure, "");

    const StopGradients& gradients = state.gradients;
    EXPECT_TRUE(gradients.tabShown);
    // Three stops were read, and nextStop is one past the last. The table also grows by one row
    // per stop above initialRowCount.
    EXPECT_EQ(gradients.stops.nextStop, 4);
    EXPECT_EQ(gradients.stops.indices[0], 12u);
    EXPECT_EQ(gradients.stops.indices[2], 90u);
    EXPECT_EQ(gradients.table.rowCount(), GradientTable::initialRowCount + 3);
    EXPECT_EQ(gradients.table.cell(1, GradientTable::DepthColumn), "2000.00");
    EXPECT_EQ(gradients.table.cell(1, GradientTable::TemperatureColumn), "92.40");
    EXPECT_EQ(gradients.stops.entries.front(), "Stop #1 =1500.00psi, 85.20degC");
    // The TVD block made the well deviated, and the gradients were calculated on it.
    EXPECT_TRUE(gradients.deviated);
    EXPECT_EQ(gradients.tvd.pointCount(), 2);
    EXPECT_EQ(gradients.tvd.cell(1, TvdTable::TrueVerticalDepthColumn), "9000");
    EXPECT_EQ(gradients.table.cell(1, GradientTable::TvdColumn), "1800");
    EXPECT_EQ(gradients.table.cell(1, GradientTable::PressureGradientColumn), "0.5000");
    EXPECT_EQ(gradients.table.cell(2, GradientTable::PressureGradientColumn), "0.5556");
    EXPECT_EQ(gradients.plot.pressure.size(), 2u);

    EXPECT_TRUE(state.merged);
    EXPECT_DOUBLE_EQ(state.selection.SelPoint2, 44928.45);
    EXPECT_EQ(state.selection.SelRunXY1, 3);
    EXPECT_EQ(state.selection.SelRunXY2, 118);
    EXPECT_EQ(state.selection.state, MergeSelection::kRunDefined);

    ASSERT_EQ(state.jobLog.rowCount(), 3);
    EXPECT_EQ(row(state.jobLog, 0),
              (std::vector<std::string>{"01/02/23 10:00:20", "520.00", "1200.13", "82.00",
                                        "Stop #1, first"}));
    // The empty second row still has all five cells, each of them empty.
    EXPECT_EQ(row(state.jobLog, 1), std::vector<std::string>(5));
    EXPECT_EQ(state.comments,
              (std::vector<std::string>{"Tool string ran well.", "", "Second line"}));
    EXPECT_EQ(state.depthInterval, 0.5);
    EXPECT_EQ(state.cclGain, 0.2);
}

TEST_F(LegacyProject, MergeBlocksWithoutRunIndicesLowerTheMergedFlag) {
    struct Case {
        const char* text;
        std::vector<std::string> comments;
    };
    for (const Case& c : {
             // The third line is the next header: it is still read.
             Case{"{Merge}\n44928.4\n44928.5\n{JOBLOG}\na,b,c,d,e\n{COMMENT}\nlast", {"last"}},
             // The third line is the file's last.
             Case{"{Merge}\n44928.4\n44928.5\n7", {}},
         }) {
        // Each case starts from an empty state, so flags and comments from the previous case
        // cannot carry over.
        state = {};
        ASSERT_TRUE(read(c.text).ok()) << c.text;
        // Without run indices, merged drops and both run fields stay 0, yet the selection state
        // still reads kRunDefined.
        EXPECT_FALSE(state.merged) << c.text;
        EXPECT_EQ(state.selection.SelRunXY1, 0);
        EXPECT_EQ(state.selection.SelRunXY2, 0);
        EXPECT_EQ(state.selection.state, MergeSelection::kRunDefined);
        EXPECT_EQ(state.comments, c.comments);
    }
    state = {};
    // The job log header read as the third Merge line still opens its block, and the fifth comma
    // field of its line lands in the comments column.
    ASSERT_TRUE(read("{Merge}\n44928.4\n44928.5\n{JOBLOG}\na,b,c,d,e\n").ok());
    EXPECT_EQ(state.jobLog.cell(0, JobLog::CommentsColumn), "e");
}

TEST_F(LegacyProject, ConversionErrorsEndTheReadingKeepingWhatCameBefore) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"{Well Info}\nWell,A\n{Pressure Gradient}\n      1000      1500          85.2    "
                  "  ten\n",
                  "'ten' is not a valid integer value"},
             Case{"{Well Info}\nWell,A\n{Merge}\nnoon\n44928.5\n",
                  "'noon' is not a valid floating point value"},
             Case{"{Well Info}\nWell,A\n{Merge}\n1\n2\nthree\n4\n",
                  "'three' is not a valid integer value"},
         }) {
        state = {};
        // The local named read hides the member function, hence the this-> call.
        const rvx::Status read = this->read(c.text);
        ASSERT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error().message, c.message);
        // Well info read before the failing block stays in the state.
        EXPECT_EQ(state.wellInfo.cell(0, WellInfo::ValueColumn), "A");
    }
}

TEST_F(LegacyProject, HeadersOutOfOrderAndLongHeadersAfterFixedColumns) {
    // A header that ends a block but comes earlier in the usual order is still read.
    ASSERT_TRUE(read("stray line\n{COMMENT}\nnote\n{Well Info}\nWell,B\n").ok());
    EXPECT_EQ(state.comments, std::vector<std::string>{"note"});
    EXPECT_EQ(state.wellInfo.cell(0, WellInfo::ValueColumn), "B");

    // After a fixed-column block only its first 10 characters are looked at: a long header
    // there is not recognised, a short one is.
    state = {};
    // "{Pressure File}" has 15 characters, so its first 10 are no header and files.pressure stays
    // empty. "{SETTINGS}" is exactly 10 characters and is recognised.
    ASSERT_TRUE(
        read("{TVD}\n       100        90\n{Pressure File}\n/p.txt\n{SETTINGS}\n0,25\nx\n").ok());
    EXPECT_EQ(state.files.pressure, "");
    EXPECT_EQ(state.gradients.tvd.pointCount(), 1);
    EXPECT_EQ(state.depthInterval, 0.25);  // read with either separator
    // The second settings line "x" is no number, and the gain keeps kDefaultCclGain.
    EXPECT_EQ(state.cclGain, kDefaultCclGain);
}

TEST_F(LegacyProject, KeepsFiftyStopsAndSaysSo) {
    std::string text = "{Pressure Gradient}\n";
    // Builds 52 stop lines; stop n has depth 100+n in its first field and 10+n in its fourth.
    for (int stop = 1; stop <= 52; ++stop) {
        text += "       " + std::to_string(100 + stop) + "        10           20.0        " +
                std::to_string(10 + stop) + "\n";
    }
    ASSERT_TRUE(read(text).ok());
    EXPECT_EQ(state.gradients.stops.nextStop, 51);
    // The 50th stop kept is the line with 10+50 = 60 in its fourth field, so its index comes from
    // that field. Stops 51 and 52 are dropped.
    EXPECT_EQ(state.gradients.stops.indices[49], 60u);
    EXPECT_EQ(state.gradients.stops.entries.size(), 50u);
    // The dropped stops are announced with exactly one warning.
    EXPECT_EQ(port.textsOf(Kind::Warning),
              std::vector<std::string>{
                  "The project holds more than 50 stops; only the first 50 were read."});
}

}  // namespace
}  // namespace veltrix
