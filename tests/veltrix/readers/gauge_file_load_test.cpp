/*
 * Tests loadGaugeFile and openGaugeFile, which read a gauge, CCL, spinner or RVX file into a Job
 * through a scripted user port, and the report rows built from a load. Each test starts from a
 * default Job and a ScriptedUserPort and loads fixture files. It then checks the outcome, the
 * job's file names, counts, flags, starts, units and tool bars, and the texts the port collected.
 * Some tests load a second file into the same job to check which combinations are refused.
 * gaugeWellInfoChanges and gaugeStartLogRow are checked on the GaugeLoad a load returns, together
 * with the job it filled.
 */
#include "veltrix/readers/gauge_file_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"
#include "veltrix/readers/gauge_report_rows.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

// Path of a fixture in the gauge folder under RVX_FIXTURES_DIR; rvxFile below does the same for
// the rvx folder.
std::string gauge(const std::string& name) {
    return std::string(RVX_FIXTURES_DIR) + "/gauge/" + name;
}
std::string rvxFile(const std::string& name) {
    return std::string(RVX_FIXTURES_DIR) + "/rvx/" + name;
}

// Labels of the job's tool-string bars in order, so a test can compare the whole tool string with
// one vector.
std::vector<std::string> barLabels(const Job& job) {
    std::vector<std::string> labels;
    for (const ToolBar& bar : job.toolString.bars()) labels.push_back(bar.label);
    return labels;
}

// One parameterised load: the kind passed to loadGaugeFile, the fixture path, the bars expected
// after "Depth", and the point counts the job should hold afterwards; counts a case does not name
// keep their defaults.
struct LoadCase {
    const char* name;
    DataKind kind;
    std::string path;
    std::vector<std::string> bars;  // after the "Depth" reference bar
    PointCounts counts;
};

class GaugeLoads : public ::testing::TestWithParam<LoadCase> {};

TEST_P(GaugeLoads, FillTheJobAddTheirToolsAndLeaveTheBusyState) {
    const LoadCase& c = GetParam();
    Job job;
    rvx::testing::ScriptedUserPort port;
    // The path is passed directly, so no open-file dialog is involved; openGaugeFile, tested
    // further down, is the entry point that asks.
    const GaugeLoad load = loadGaugeFile(job, port, c.kind, c.path);
    EXPECT_EQ(load.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(fileNameOf(job.files, c.kind), c.path);
    // The data folder becomes the directory holding the loaded file, e.g. the gauge fixture folder
    // for gauge("spinner.rec").
    EXPECT_EQ(job.dataFolder, std::filesystem::path(c.path).parent_path().string());
    // "Depth" is always first; the case's bars must follow in exactly the listed order.
    std::vector<std::string> bars{"Depth"};
    bars.insert(bars.end(), c.bars.begin(), c.bars.end());
    EXPECT_EQ(barLabels(job), bars);
    EXPECT_EQ(job.counts.pressure, c.counts.pressure);
    EXPECT_EQ(job.counts.ccl, c.counts.ccl);
    EXPECT_EQ(job.counts.bht, c.counts.bht);
    EXPECT_EQ(job.counts.spinner, c.counts.spinner);
    EXPECT_EQ(job.counts.largest, c.counts.largest);
    // rvxLoaded is set only when the loaded kind is Rvx; the other kinds leave it false.
    EXPECT_EQ(job.flags.rvxLoaded, c.kind == DataKind::Rvx);
    EXPECT_TRUE(job.flags.dataLoaded);
    EXPECT_FALSE(job.flags.emptyJob);
    // The port must report its commands balanced, i.e. the load left the busy state it entered.
    EXPECT_TRUE(port.commandsBalanced());
    EXPECT_TRUE(port.textsOf(Kind::Warning).empty());
    // The read returned with the load and the job must hold the same number of points per data
    // set; the name picks the job's set, and any name not listed falls to Spinner.
    for (const NamedDataSet& set : filledDataSets(load.read)) {
        EXPECT_EQ(set.set->size(), set.name == "Pressure"      ? job.data.Pressure.size()
                                   : set.name == "Temperature" ? job.data.Temperature.size()
                                   : set.name == "CCL"         ? job.data.CCL.size()
                                   : set.name == "BHT"         ? job.data.BHT.size()
                                                               : job.data.Spinner.size())
            << set.name;
    }
}

// Test names come from each case's name; in every case largest equals the greatest of the other
// counts, and the pressure case counts 3 pressure points although its read holds only 2
// temperature points.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, GaugeLoads,
    ::testing::Values(
        LoadCase{"GaugeLayoutPressure",
                 DataKind::Pressure,
                 gauge("gauge_blank_line4.rec"),
                 {"Pressure", "Temperature"},
                 {.pressure = 3, .largest = 3}},
        LoadCase{"CclAndRtd",
                 DataKind::Ccl,
                 gauge("ccl_rtd.rec"),
                 {"Collar Locator", "RTD"},
                 {.ccl = 3, .bht = 3, .largest = 3}},
        // A temperature-only file names only its RTD.
        LoadCase{"TemperatureOnly",
                 DataKind::Ccl,
                 gauge("temperature_only.trec"),
                 {"RTD"},
                 {.bht = 2, .largest = 2}},
        LoadCase{"Spinner",
                 DataKind::Spinner,
                 gauge("spinner.rec"),
                 {"Spinner"},
                 {.spinner = 3, .largest = 3}},
        // An RVX file names the tools whose readings it carries: this one has no spinner.
        LoadCase{"RvxWithoutSpinner",
                 DataKind::Rvx,
                 rvxFile("nulls.rvx"),
                 {"Collar Locator", "RTD", "Pressure", "Temperature"},
                 {.pressure = 2, .ccl = 2, .bht = 2, .largest = 2}}),
    [](const ::testing::TestParamInfo<LoadCase>& param) { return param.param.name; });

TEST(GaugeLoad, RvxFileSetsOneStartForEveryGaugeKindAndItsUnits) {
    Job job;
    rvx::testing::ScriptedUserPort port;
    const GaugeLoad load = loadGaugeFile(job, port, DataKind::Rvx, rvxFile("nulls.rvx"));
    const rvx::DateTime start = load.read.start;
    // An RVX load copies the read's single start into every start field of the job and sets
    // depthCurrent to 0.0; the path is recorded under files.rvx only, so files.pressure stays
    // empty.
    EXPECT_EQ(job.starts.pressureFile, start);
    EXPECT_EQ(job.starts.pressureCurrent, start);
    EXPECT_EQ(job.starts.ccl, start);
    EXPECT_EQ(job.starts.spinner, start);
    EXPECT_EQ(job.starts.depthCurrent, 0.0);
    EXPECT_EQ(job.units.pressure, "psiA");
    EXPECT_EQ(job.units.temperature, "DegC");
    EXPECT_EQ(job.units.rtd, "DegC");
    EXPECT_EQ(job.units.spinner, "Revs/Sec");
    EXPECT_TRUE(job.files.pressure.empty());
}

TEST(GaugeLoad, LoadOnceRuleBetweenGaugeAndRvxFiles) {
    Job job;
    rvx::testing::ScriptedUserPort port;
    ASSERT_EQ(loadGaugeFile(job, port, DataKind::Pressure, gauge("gauge_blank_line4.rec")).outcome,
              LoadOutcome::Loaded);
    // Once a pressure file is loaded the job is no longer empty, so an RVX file is refused with a
    // warning and its name is not recorded.
    EXPECT_EQ(loadGaugeFile(job, port, DataKind::Rvx, rvxFile("nulls.rvx")).outcome,
              LoadOutcome::Refused);
    EXPECT_EQ(port.textsOf(Kind::Warning),
              std::vector<std::string>{
                  "You must Clear all previously opened files before opening a new one."});
    EXPECT_TRUE(job.files.rvx.empty());

    // An RVX file without spinner readings leaves room for a spinner file; one with them not.
    Job noSpinner;
    // The same port serves all three jobs, so its warning texts are not checked again after the
    // first.
    ASSERT_EQ(loadGaugeFile(noSpinner, port, DataKind::Rvx, rvxFile("nulls.rvx")).outcome,
              LoadOutcome::Loaded);
    // nulls.rvx has no spinner readings, so the spinner file is still accepted and adds its 3
    // points.
    EXPECT_EQ(loadGaugeFile(noSpinner, port, DataKind::Spinner, gauge("spinner.rec")).outcome,
              LoadOutcome::Loaded);
    EXPECT_EQ(noSpinner.data.Spinner.size(), 3u);
    Job withSpinner;
    // comie_real_time.rvx carries spinner readings, so a later spinner file is refused.
    ASSERT_EQ(
        loadGaugeFile(withSpinner, port, DataKind::Rvx, rvxFile("comie_real_time.rvx")).outcome,
        LoadOutcome::Loaded);
    EXPECT_EQ(loadGaugeFile(withSpinner, port, DataKind::Spinner, gauge("spinner.rec")).outcome,
              LoadOutcome::Refused);
}

TEST(GaugeLoad, StoppedLoadKeepsItsPointsWithoutFinishingExceptAPressureValue) {
    Job job;
    rvx::testing::ScriptedUserPort port;
    // ccl_bad_value.rec stops on an invalid value; the point before it stays in the job's data,
    // but the load is not finished: counts stay 0, no bars are added and one warning is shown.
    EXPECT_EQ(loadGaugeFile(job, port, DataKind::Ccl, gauge("ccl_bad_value.rec")).outcome,
              LoadOutcome::Stopped);
    EXPECT_EQ(job.data.BHT.size(), 1u);
    EXPECT_EQ(job.counts.bht, 0u);
    EXPECT_EQ(barLabels(job), std::vector<std::string>{"Depth"});
    EXPECT_EQ(port.textsOf(Kind::Warning).size(), 1u);
    EXPECT_TRUE(port.commandsBalanced());

    // "invalid value found in file": the pressure load is finished with the points before.
    EXPECT_EQ(loadGaugeFile(job, port, DataKind::Pressure, gauge("pressure_bad_value.rec")).outcome,
              LoadOutcome::Loaded);
    // Both files stop on an invalid value, but only the pressure load is finished: its 2 points
    // are counted and its bars added, and its warning joins the first.
    EXPECT_EQ(job.counts.pressure, 2u);
    EXPECT_EQ(port.textsOf(Kind::Warning).size(), 2u);
    EXPECT_EQ(barLabels(job), (std::vector<std::string>{"Depth", "Pressure", "Temperature"}));
}

TEST(GaugeLoad, FailuresBeforeTheDataChangeNothingButTheFileName) {
    Job job;
    rvx::testing::ScriptedUserPort port;
    // A missing RVX file fails with an error whose text is padded with four spaces on each side,
    // and records no file name.
    EXPECT_EQ(loadGaugeFile(job, port, DataKind::Rvx, rvxFile("no_such.rvx")).outcome,
              LoadOutcome::NotFound);
    EXPECT_EQ(port.textsOf(Kind::Error), std::vector<std::string>{"    File not found    "});
    EXPECT_TRUE(job.files.rvx.empty());
    // A start date that cannot be read fails before any data, so the job stays empty and is not
    // marked as RVX.
    EXPECT_EQ(loadGaugeFile(job, port, DataKind::Rvx, rvxFile("bad_start.rvx")).outcome,
              LoadOutcome::StartDate);
    EXPECT_TRUE(job.flags.emptyJob);
    EXPECT_FALSE(job.flags.rvxLoaded);
    // Because the failures left the job empty, the load-once rule still lets this third attempt
    // load.
    EXPECT_EQ(loadGaugeFile(job, port, DataKind::Rvx, rvxFile("nulls.rvx")).outcome,
              LoadOutcome::Loaded);
    EXPECT_TRUE(port.commandsBalanced());
}

TEST(GaugeLoad, ReaderCommandsAskForTheFileUnlessAProjectNamesItAndThenAddNoTools) {
    Job job;
    rvx::testing::ScriptedUserPort port;
    // The scripted answer to the open-file dialog is no path, which openGaugeFile reports as
    // Cancelled; the dialog title shows which kind was asked for.
    port.paths = {std::nullopt};
    EXPECT_EQ(openGaugeFile(job, port, DataKind::Ccl).outcome, LoadOutcome::Cancelled);
    EXPECT_EQ(port.textsOf(Kind::OpenFile), std::vector<std::string>{"Open a CCL & RTD File"});

    // While a project is loading, the file name already in job.files is used, so no second dialog
    // is shown (still one OpenFile text) and no tool bars are added.
    job.flags.projectLoading = true;
    job.files.spinner = gauge("spinner.rec");
    EXPECT_EQ(openGaugeFile(job, port, DataKind::Spinner).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(port.textsOf(Kind::OpenFile).size(), 1u);
    EXPECT_EQ(barLabels(job), std::vector<std::string>{"Depth"});
    // A hand-built spinner load, checked against the job that is still marked as loading a
    // project, appends no well-info rows.
    GaugeLoad load;
    load.outcome = LoadOutcome::Loaded;
    load.read.kind = DataKind::Spinner;
    EXPECT_TRUE(gaugeWellInfoChanges(load, job).appended.empty());
}

TEST(GaugeReportRows, FileAndStartRowsFollowTheOutcome) {
    Job job;
    rvx::testing::ScriptedUserPort port;
    // The stopped CCL load gives only its file row, holding the full path, and asks for no
    // test-date refresh.
    const GaugeLoad stopped = loadGaugeFile(job, port, DataKind::Ccl, gauge("ccl_bad_value.rec"));
    const WellInfoChanges partial = gaugeWellInfoChanges(stopped, job);
    ASSERT_EQ(partial.appended.size(), 1u);
    EXPECT_EQ(partial.appended[0].label, "CCL File");
    EXPECT_EQ(partial.appended[0].value, gauge("ccl_bad_value.rec"));
    EXPECT_FALSE(partial.refreshTestDate);

    Job other;
    // A finished RVX load adds its file row and then its start time, formatted as
    // month/day/four-digit year, and asks for a test-date refresh.
    const GaugeLoad loaded = loadGaugeFile(other, port, DataKind::Rvx, rvxFile("nulls.rvx"));
    const WellInfoChanges whole = gaugeWellInfoChanges(loaded, other);
    ASSERT_EQ(whole.appended.size(), 2u);
    EXPECT_EQ(whole.appended[0].label, "RVX File");
    EXPECT_EQ(whole.appended[1].label, "RVX Start Time");
    EXPECT_EQ(whole.appended[1].value, "03/14/2026 09:00:00");
    EXPECT_TRUE(whole.refreshTestDate);
}

TEST(GaugeReportRows, GaugeStartRowOfTheJobLog) {
    Job job;
    // With ',' as thousands separator the row holds the start with a two-digit year, "0", values
    // matching the first pressure (1000.0) and temperature (25.5) points of nulls.rvx to three
    // decimals, and the label.
    job.locale.thousandSeparator = ',';
    rvx::testing::ScriptedUserPort port;
    const GaugeLoad rvx = loadGaugeFile(job, port, DataKind::Rvx, rvxFile("nulls.rvx"));
    EXPECT_EQ(gaugeStartLogRow(rvx, job),
              (JobLogCells{"03/14/26 09:00:00", "0", "1,000.000", "25.500", "Gauge Start Time"}));

    Job other;
    const GaugeLoad pressure =
        loadGaugeFile(other, port, DataKind::Pressure, gauge("gauge_blank_line4.rec"));
    // A pressure file gives the row too; its third cell matches the first pressure point 1000.5 of
    // gauge_blank_line4.rec.
    EXPECT_EQ(gaugeStartLogRow(pressure, other)->at(2), "1,000.500");
    const GaugeLoad spinner = loadGaugeFile(other, port, DataKind::Spinner, gauge("spinner.rec"));
    // A spinner file loaded into the same job gives no gauge start row.
    EXPECT_FALSE(gaugeStartLogRow(spinner, other).has_value());
}

}  // namespace
}  // namespace veltrix
