/*
 * Exercises the current project format. projectFile turns a ProjectState into an IniFile with
 * VTReport and VTGraphs sections. readProjectFile fills a ProjectState back from such a file with
 * a given decimal separator and units, and readSeriesStyles lists the style changes kept in
 * VTGraphs. fullProject puts something into every part a project keeps; reread writes it to text,
 * parses that text and reads it back; expectSameCells compares grids cell by cell. The tests pin
 * key order, the round trip under both separators, the 50-stop cap, defaults for missing keys,
 * fallbacks for unreadable values and the corrupt-merge error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"
#include "veltrix/project/project_reader.h"
#include "veltrix/project/project_writer.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

// A job with something in every part a project keeps.
ProjectState fullProject() {
    ProjectState state;
    state.wellInfo = WellInfo::withDefaultLabels();
    state.wellInfo.setCell(0, WellInfo::ValueColumn, "Acme <<1>> Wireline");  // a marker typed in
    state.wellInfo.appendRow("Depth File", "/jobs/a1/run.dep");
    state.files.depth = "/jobs/a1/run.dep";
    state.files.pressure = "/jobs/a1/gauge.txt";
    StopGradients& gradients = state.gradients;
    gradients.tabShown = true;
    // Each row gives the cells of columns 1 to columnCount - 1. Column 0 is never set and does not
    // appear in the dump checked below.
    const std::vector<std::vector<std::string>> stops{
        {"1000.00", "1000", "1500.00", "", "85.20", ""},
        {"2000.00", "2000", "1950.00", "0.4500", "92.40", "0.0072"}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 1; column < GradientTable::columnCount; ++column) {
            gradients.table.setCell(row, column, stops[row][column - 1]);
        }
        // Rows 0 and 1 get stop indices 10 and 20, which appear after the "<<6>>" markers as
        // "10<<X>>" and "20<<X>>" in the dump.
        gradients.stops.indices[static_cast<std::size_t>(row)] = 10u * (row + 1);
    }
    // nextStop 3 marks two stops, rows 0 and 1.
    gradients.stops.nextStop = 3;
    gradients.deviated = true;
    gradients.tvd.setPointCount(2);
    gradients.tvd.setCell(1, TvdTable::MeasuredDepthColumn, "10000");
    gradients.tvd.setCell(1, TvdTable::TrueVerticalDepthColumn, "9000");
    state.merged = true;
    // A millisecond is 1 / 86400000 of a day, so SelPoint2 sits a third of a millisecond past
    // 44928.5. The round trip checks that it comes back bit for bit.
    state.selection = {.SelPoint1 = 44928.41,
                       .SelPoint2 = 44928.5 + 1.0 / 86400000 / 3,
                       .SelRunXY1 = 3,
                       .SelRunXY2 = 118,
                       .state = MergeSelection::kRunDefined};
    state.jobLog.setCell(0, JobLog::CommentsColumn, "two\nlines");
    state.jobLog.addRow();
    state.comments = {"first <<0>> line", "", "last"};
    state.depthInterval = 0.25;
    state.cclGain = 0.2;
    state.useToolString = true;
    // The tool string already holds one bar, so these two become bars 1 and 2 once read back.
    state.toolString.addBar("Pressure", 1.5, 3.25);
    state.toolString.addBar("Spinner", 0, 12);
    // Two sync points of five fields each give ten SyncPoints keys.
    state.syncPoints = {{3, 118, 40, -1, -1}, {3, 118, 41, 7, -1}};
    styleOf(state.styles, StyledSeries::Temp_m) = {false, 0x0000FF, 3, "Temperature (degC)"};
    return state;
}

// The same separator is used to write and to read. The units psi and degC show up in the rebuilt
// stop entries.
ProjectState reread(const ProjectState& written, char separator,
                    rvx::testing::ScriptedUserPort& port) {
    const std::string text = projectFile(written, separator).toText();
    ProjectState read;
    JobUnits units;
    units.pressure = "psi";
    units.temperature = "degC";
    readProjectFile(rvx::IniFile::parse(text), read, separator, units, port);
    return read;
}

// Row counts must match first; then each cell is compared, and a mismatch reports its row and
// column.
template <class Grid>
void expectSameCells(const Grid& read, const Grid& written) {
    ASSERT_EQ(read.rowCount(), written.rowCount());
    for (int row = 0; row < written.rowCount(); ++row) {
        for (int column = 0; column < Grid::columnCount; ++column) {
            EXPECT_EQ(read.cell(row, column), written.cell(row, column)) << row << "," << column;
        }
    }
}

TEST(ProjectFile, KeysOfTheReportSectionInTheirWrittenOrder) {
    const rvx::IniFile file = projectFile(fullProject(), '.');
    EXPECT_EQ(file.sections(), (std::vector<std::string>{"VTReport", "VTGraphs"}));
    EXPECT_EQ(file.keys("VTReport"), (std::vector<std::string>{"WellInfoGridRowCount",
                                                               "WellInfoGrid",
                                                               "DepthFileName",
                                                               "RVXFileName",
                                                               "PFileName",
                                                               "CCLFileName",
                                                               "SpinnerFileName",
                                                               "Gradients",
                                                               "StringGrid1RowCount",
                                                               "StringGrid1Gradients",
                                                               "StringGridTVDRowCount",
                                                               "Deviated",
                                                               "StringGridTVD",
                                                               "Merge",
                                                               "SelPoint1",
                                                               "SelPoint2",
                                                               "SelRunXY1",
                                                               "SelRunXY2",
                                                               "JobLogGridRowCount",
                                                               "JobLogGrid",
                                                               "MemoComments",
                                                               "DepthInterval",
                                                               "Gain"}));
    // Each gradient row is written as cells 1 to 6, each followed by its marker, then the stop
    // index followed by "<<X>>". Rows after the stops follow with empty cells.
    EXPECT_TRUE(
        file.value("VTReport", "StringGrid1Gradients")
            .value()
            .starts_with(
                "1000.00<<1>>1000<<2>>1500.00<<3>><<4>>85.20<<5>><<6>>10<<X>>2000.00<<1>>2000<<2>>"
                "1950.00<<3>>0.4500<<4>>92.40<<5>>0.0072<<6>>20<<X>><<1>><<2>><<3>>"));
    // Two TVD points give two rows of markers 0 and 1, and the first row is empty here.
    EXPECT_EQ(file.value("VTReport", "StringGridTVD"), "<<0>><<1>>10000<<0>>9000<<1>>");
    EXPECT_EQ(file.value("VTReport", "JobLogGridRowCount"), "3");

    // Without a merge, the key count drops from 23 to 19, and SelPoint1 is among the keys left
    // out.
    ProjectState unmerged = fullProject();
    unmerged.merged = false;
    const std::vector<std::string> keys = projectFile(unmerged, '.').keys("VTReport");
    EXPECT_EQ(std::ranges::count(keys, "SelPoint1"), 0);
    EXPECT_EQ(keys.size(), 19u);
}

TEST(ProjectFile, GraphsSectionKeepsEveryStyleKeyThenTheToolString) {
    const std::vector<std::string> keys = projectFile(fullProject(), '.').keys("VTGraphs");
    // 28 series with four attributes each, one ToolString flag, three bars of three keys and two
    // sync points of five keys: 112 + 1 + 9 + 10 = 132 keys.
    ASSERT_EQ(keys.size(), 28u * 4 + 1 + 3 * 3 + 2 * 5);
    // Style keys are grouped by attribute within a group of series, as the Speed and Tension pairs
    // show. The next group then starts with its Active keys.
    const std::vector<std::string> first12(keys.begin(), keys.begin() + 12);
    EXPECT_EQ(first12, (std::vector<std::string>{
                           "SpeedActive", "TensionActive", "SpeedColor", "TensionColor",
                           "SpeedLineWidth", "TensionLineWidth", "SpeedTitle", "TensionTitle",
                           "DepthbActive", "SpeedbActive", "TensionbActive", "DepthColor"}));
    EXPECT_EQ(keys[15], "Speed_bLineWidth");
    EXPECT_EQ(keys[18], "Speed_bTitle");
    EXPECT_EQ(keys[48], "Chart4_Series1Active");
    EXPECT_EQ(keys[56], "Chart4_Series1Color");
    EXPECT_EQ(keys[80], "MergeSeries1Active");
    EXPECT_EQ(keys[111], "MergeSeries8Title");
    // Keys 112 to 126 follow the 112 style keys: the flag, the three bars and the first sync
    // point.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 112, keys.begin() + 127),
              (std::vector<std::string>{
                  "ToolString", "ToolString0Label", "ToolString0StartValue", "ToolString0EndValue",
                  "ToolString1Label", "ToolString1StartValue", "ToolString1EndValue",
                  "ToolString2Label", "ToolString2StartValue", "ToolString2EndValue",
                  "SyncPoints0SelRunXY1", "SyncPoints0SelRunXY2", "SyncPoints0SelPressure",
                  "SyncPoints0SelCCL", "SyncPoints0SelSpinner"}));
}

TEST(ProjectFile, WhatIsWrittenReadsBackWhole) {
    // Both separators must round-trip the same state with no message to the user.
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        const ProjectState written = fullProject();
        rvx::testing::ScriptedUserPort port;
        const ProjectState read = reread(written, separator, port);
        EXPECT_TRUE(port.events.empty());
        expectSameCells(read.wellInfo, written.wellInfo);
        expectSameCells(read.jobLog, written.jobLog);
        expectSameCells(read.gradients.tvd, written.gradients.tvd);
        expectSameCells(read.gradients.table, written.gradients.table);
        EXPECT_EQ(read.comments, written.comments);
        EXPECT_EQ(read.files.depth, written.files.depth);
        EXPECT_EQ(read.files.pressure, written.files.pressure);
        EXPECT_EQ(read.files.rvx, "");
        EXPECT_TRUE(read.gradients.tabShown);
        EXPECT_TRUE(read.gradients.deviated);
        EXPECT_EQ(read.gradients.stops.indices, written.gradients.stops.indices);
        EXPECT_EQ(read.gradients.stops.nextStop, 3);
        // Stop entries are rebuilt from the pressure and temperature columns with the reader's
        // units, separated by a space.
        EXPECT_EQ(read.gradients.stops.entries,
                  (std::vector<std::string>{"Stop #1 =1500.00 psi, 85.20 degC",
                                            "Stop #2 =1950.00 psi, 92.40 degC"}));
        // Stop 1 never has a plot point; stop 2 had one.
        ASSERT_EQ(read.gradients.plot.pressure.size(), 1u);
        EXPECT_EQ(read.gradients.plot.pressure[0].value, 1950.0);
        EXPECT_EQ(read.gradients.plot.temperature[0].depth, 2000.0);
        EXPECT_TRUE(read.merged);
        // Bit for bit: a time a hair past its millisecond comes back as it was.
        EXPECT_EQ(read.selection.SelPoint1, written.selection.SelPoint1);
        EXPECT_EQ(read.selection.SelPoint2, written.selection.SelPoint2);
        EXPECT_EQ(read.selection.SelRunXY2, 118);
        EXPECT_EQ(read.selection.state, MergeSelection::kRunDefined);
        EXPECT_EQ(read.depthInterval, 0.25);
        EXPECT_EQ(read.cclGain, 0.2);
        EXPECT_TRUE(read.useToolString);
        // The bar the tool string starts with, plus the two added in fullProject.
        ASSERT_EQ(read.toolString.bars().size(), 3u);
        EXPECT_EQ(read.toolString.bars()[1].label, "Pressure");
        EXPECT_EQ(read.toolString.bars()[1].top, 1.5);
        EXPECT_EQ(read.toolString.bars()[2].bottom, 12.0);
        // Sync points compare whole, so each field survives, -1 values included.
        EXPECT_EQ(read.syncPoints, written.syncPoints);
    }
}

TEST(ProjectFile, RealsUseTheLocaleSeparatorAndReadWithEither) {
    // Every real is written with the separator passed to projectFile.
    const rvx::IniFile comma = projectFile(fullProject(), ',');
    EXPECT_EQ(comma.value("VTReport", "DepthInterval"), "0,25");
    EXPECT_EQ(comma.value("VTReport", "SelPoint1"), "44928,41");
    EXPECT_EQ(comma.value("VTGraphs", "ToolString1EndValue"), "3,25");

    ProjectState read;
    rvx::testing::ScriptedUserPort port;
    readProjectFile(comma, read, '.', {}, port);  // a file from a comma locale read under "."
    EXPECT_EQ(read.depthInterval, 0.25);
    // The reader accepts the comma although it was told the separator is '.'.
    EXPECT_EQ(read.selection.SelPoint1, 44928.41);
    EXPECT_TRUE(port.events.empty());
}

// 60 table rows with nextStop 51 mean 50 stops, the most a project keeps.
TEST(ProjectFile, AGradientTableOfSixtyRowsKeepsFiftyStops) {
    ProjectState state;
    state.gradients.table.setRowCount(60);
    for (int row = 0; row < 60; ++row) {
        state.gradients.table.setCell(row, GradientTable::DepthColumn, std::to_string(row + 1));
        state.gradients.table.setCell(row, GradientTable::PressureColumn, "10");
    }
    state.gradients.stops.nextStop = 51;
    const rvx::IniFile file = projectFile(state, '.');
    // The written row count is one more than the rows: 60 + 1 = 61.
    EXPECT_EQ(file.value("VTReport", "StringGrid1RowCount"), "61");
    const std::string dump = file.value("VTReport", "StringGrid1Gradients").value();
    // Each stop ends with one "<<X>>", and nothing else in this dump holds an X, so 50 of them
    // mean 50 stops were written.
    EXPECT_EQ(std::ranges::count(dump, 'X'), 50);

    ProjectState read;
    rvx::testing::ScriptedUserPort port;
    readProjectFile(file, read, '.', {}, port);
    EXPECT_EQ(read.gradients.table.rowCount(), 60);
    EXPECT_EQ(read.gradients.stops.nextStop, 51);
    // Rows 0 to 49 come back from the stops; row 50 onward comes back empty, though the row count
    // stays 60.
    EXPECT_EQ(read.gradients.table.cell(49, GradientTable::DepthColumn), "50");
    EXPECT_EQ(read.gradients.table.cell(50, GradientTable::DepthColumn), "");
}

TEST(ProjectFile, MissingKeysTakeTheirDefaults) {
    // A legacy file in a folder named "a.report" reaches this reader with none of its keys.
    ProjectState read;
    // The state is filled beforehand, so the test shows what reading does to values already there.
    read.wellInfo = WellInfo::withDefaultLabels();
    read.gradients.stops.nextStop = 1;
    rvx::testing::ScriptedUserPort port;
    // None of the keys readProjectFile looks for exists in this text.
    readProjectFile(rvx::IniFile::parse("{Well Info}\r\nWell,A\r\n"), read, '.', {}, port);
    EXPECT_TRUE(port.events.empty());
    EXPECT_EQ(read.wellInfo.rowCount(), 22);  // the count stays, the cells are emptied
    EXPECT_EQ(read.wellInfo.cell(0, WellInfo::LabelColumn), "");
    EXPECT_EQ(read.gradients.table.rowCount(), GradientTable::initialRowCount);
    EXPECT_FALSE(read.gradients.tabShown);
    EXPECT_EQ(read.gradients.tvd.pointCount(), 4);  // a stored count of "5" rows
    EXPECT_FALSE(read.merged);
    EXPECT_EQ(read.selection.state, MergeSelection::kNoPoint);
    EXPECT_EQ(read.jobLog.rowCount(), 1);
    EXPECT_EQ(read.depthInterval, 0.1);
    EXPECT_EQ(read.cclGain, 0.05);
    EXPECT_FALSE(read.useToolString);
    EXPECT_EQ(read.toolString.bars().size(), 1u);
}

TEST(ProjectFile, UnreadableNumbersFallBackAndOnlyTheMergeSelectionSaysSo) {
    // Each line carries an odd or unreadable value: "3.7" rows, "many" rows, a "?" stop index, "x"
    // for the TVD count, "-4" job log rows, an empty interval and "0.2.1" for the gain.
    const std::string text =
        "[VTReport]\r\nWellInfoGridRowCount=3.7\r\nStringGrid1RowCount=many\r\n"
        "StringGrid1Gradients=100<<1>><<2>>5<<3>><<4>>6<<5>><<6>>?<<X>>\r\n"
        "StringGridTVDRowCount=x\r\nMerge=FALSE\r\nSelPoint1=44928,5\r\nSelPoint2=0\r\n"
        "JobLogGridRowCount=-4\r\nDepthInterval=\r\nGain=0.2.1\r\n"
        "[VTGraphs]\r\nToolString=yes\r\nToolString0Label=Depth\r\nToolString0StartValue=a\r\n"
        "ToolString1Label=TEST\r\nToolString2Label=Spinner\r\n"
        "SyncPoints0SelRunXY1=4\r\nSyncPoints0SelCCL=x\r\nSyncPoints1SelPressure=9\r\n";
    ProjectState read;
    rvx::testing::ScriptedUserPort port;
    readProjectFile(rvx::IniFile::parse(text), read, '.', {}, port);
    EXPECT_TRUE(port.events.empty());  // Merge FALSE still reads its keys, quietly
    // "44928,5" reads under '.' because either separator is accepted.
    EXPECT_EQ(read.selection.SelPoint1, 44928.5);
    // "3.7" yields 3 rows.
    EXPECT_EQ(read.wellInfo.rowCount(), 3);
    EXPECT_EQ(read.gradients.table.rowCount(), GradientTable::initialRowCount);
    EXPECT_EQ(read.gradients.stops.indices[0], 1u);  // a stop index that is not a number
    // An unreadable TVD count gives 5 points here, where a missing one gave 4 in the test above.
    EXPECT_EQ(read.gradients.tvd.pointCount(), 5);
    // A negative job log count gives no rows.
    EXPECT_EQ(read.jobLog.rowCount(), 0);
    EXPECT_EQ(read.depthInterval, 0.1);
    EXPECT_EQ(read.cclGain, 0.05);
    EXPECT_FALSE(read.useToolString);
    ASSERT_EQ(read.toolString.bars().size(), 1u);  // "TEST" is a missing bar: the list ends
    EXPECT_EQ(read.toolString.bars()[0].top, 0.0);
    // A missing field of a sync point reads -1, one that is no number 0; a point without its
    // first key ends the list.
    EXPECT_EQ(read.syncPoints, (std::vector<SyncPoint>{{4, -1, -1, 0, -1}}));

    // Each corrupt value sits in a merge key, so the one error message appears and merged drops.
    // SelPoint1 and SelRunXY2 are reset to 0 despite their readable values. "1x" counts as corrupt
    // even though it starts with a digit.
    for (const char* corrupt : {"SelPoint2=end", "SelRunXY1=1x"}) {
        ProjectState state;
        rvx::testing::ScriptedUserPort corruptPort;
        readProjectFile(rvx::IniFile::parse(std::string("[VTReport]\r\nMerge=TRUE\r\n"
                                                        "SelPoint1=44928.4\r\nSelRunXY2=9\r\n") +
                                            corrupt + "\r\n"),
                        state, '.', {}, corruptPort);
        EXPECT_EQ(corruptPort.textsOf(Kind::Error),
                  std::vector<std::string>{"Corrupt report file, info for Merge is incorrect"});
        EXPECT_FALSE(state.merged);
        EXPECT_EQ(state.selection.SelPoint1, 0.0);
        EXPECT_EQ(state.selection.SelRunXY2, 0);
    }
}

TEST(ProjectFile, SeriesStylesApplyInFileOrderUpToTheFirstValueThatIsNoNumber) {
    const rvx::IniFile file = projectFile(fullProject(), '.');
    const std::vector<StyleChange> all = readSeriesStyles(file);
    ASSERT_EQ(all.size(), 28u * 4);
    // Finds the colour change for Temp_m, which fullProject set to 0x0000FF.
    const auto found = std::ranges::find_if(all, [](const StyleChange& change) {
        return change.series == StyledSeries::Temp_m && change.attribute == StyleAttribute::Color;
    });
    ASSERT_NE(found, all.end());
    EXPECT_EQ(found->number, 0x0000FF);

    const std::vector<StyleChange> partial = readSeriesStyles(rvx::IniFile::parse(
        "[VTGraphs]\r\nSpeedActive=FALSE\r\nSpeedColor=255\r\nTensionColor=red\r\n"
        "SpeedTitle=never reached\r\n"));
    // Every Active key comes first and a missing one shows its series; the unreadable colour
    // ends the pass.
    ASSERT_EQ(partial.size(), 3u);
    // SpeedActive=FALSE comes first. The second entry is Tension's missing Active key, which reads
    // as active.
    EXPECT_FALSE(partial[0].active);
    EXPECT_TRUE(partial[1].active);
    // Then comes SpeedColor 255. TensionColor "red" is no number and ends the pass before
    // SpeedTitle.
    EXPECT_EQ(partial[2].number, 255);
}

TEST(ProjectFile, LongValuesReadBackWhole) {
    ProjectState state;
    state.wellInfo = WellInfo::withDefaultLabels();
    // The default well info has 22 rows, so the values alone come to 22 × 300 = 6600 characters,
    // above 6000.
    for (int row = 0; row < state.wellInfo.rowCount(); ++row) {
        state.wellInfo.setCell(row, WellInfo::ValueColumn, std::string(300, 'v'));
    }
    const rvx::IniFile file = projectFile(state, '.');
    EXPECT_GT(file.value("VTReport", "WellInfoGrid")->size(), 6000u);
    ProjectState read;
    rvx::testing::ScriptedUserPort port;
    readProjectFile(rvx::IniFile::parse(file.toText()), read, '.', {}, port);
    expectSameCells(read.wellInfo, state.wellInfo);
}

}  // namespace
}  // namespace veltrix
