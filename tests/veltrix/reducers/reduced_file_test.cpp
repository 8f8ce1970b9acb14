/*
 * Writes reduced plot copies with writeReducedFile and reads them back through the depth and gauge
 * readers, point for point within the precision written. It also pins the exact text that
 * reducedFileText produces for depth, pressure and CCL files: header lines, units, decimal
 * separator and right-aligned columns. Jobs come from reducerJob, and copies are thinned with
 * thinPlot before writing.
 */
#include "veltrix/reducers/reduced_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/veltrix/reducers/reducer_test_job.h"
#include "veltrix/readers/depth_file_reader.h"
#include "veltrix/readers/gauge_file_reader.h"
#include "veltrix/reducers/plot_thinning.h"

namespace veltrix {
namespace {

using rvx::testing::TempFolder;
using testing::kSecond;
using testing::reducerJob;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string_view line : rvx::splitLines(text)) lines.emplace_back(line);
    return lines;
}

// Half the last written digit of the hours.
constexpr double kHoursTolerance = 0.000005 / 24.0;

TEST(ReducedDepthFile, ReadsBackAsADepthFileWithEveryPointOfTheReducedCopy) {
    const TempFolder folder;
    // 1000 points thinned with every 3 leave 600, the share checked in the thinning tests.
    Job job = reducerJob(1000);
    // Meters must reach the file's header, which the reader reports as "m".
    job.setDepthUnits(DepthUnitSystem::Meters);
    PlotCopy copy = copySourcePlot(job, ReducerKind::Depth);
    thinPlot(copy, 3);
    ASSERT_EQ(copy.pointCount(), 600u);
    const ReducedFileHeader header =
        reducedFileHeaderOf(job, ReducerKind::Depth, folder.file("ReduDepth.dep").string());
    ASSERT_TRUE(writeReducedFile(ReducerKind::Depth, copy, header).ok());

    const rvx::Result<DepthFileRead> read = readDepthFile(header.path, DepthReadContext{});
    ASSERT_TRUE(read.ok());
    // An empty stop means the reader got through the whole file.
    EXPECT_FALSE(read->stop.has_value());
    EXPECT_EQ(read->header.units.depth, "m");
    ASSERT_EQ(read->pointCount(), copy.pointCount());
    // The start is stated to the second; the rows carry the fraction.
    EXPECT_NEAR(read->start, job.starts.depthFile, 0.5 * kSecond);
    for (std::size_t i = 0; i < copy.pointCount(); ++i) {
        EXPECT_NEAR((*read->columns.time)[i], copy.series[0].x[i], kHoursTolerance) << i;
        // 0.0005 is half the last of the three depth decimals written.
        EXPECT_NEAR((*read->columns.depth)[i], copy.series[0].y[i], 0.0005) << i;
    }
}

// The gauge reducers' files read back by the pressure and CCL/RTD readers of the job they came
// from: every point of the reduced copy at its time, with its values.
TEST(ReducedGaugeFiles, ReadBackByTheirReadersWithEveryPointOfTheReducedCopy) {
    const TempFolder folder;
    Job job = reducerJob(1000);
    // A day-first order, "." dates and "," decimals make the round trip rely on gaugeReadContextOf
    // passing the job's settings to the reader.
    job.dateOrder = DateOrder::DayMonthYear;
    job.locale.dateSeparator = '.';
    job.locale.decimalSeparator = ',';
    job.units.rtd = "DegC";
    struct Case {
        ReducerKind reducer;
        DataKind reader;
        const DataSet& first;
        const DataSet& second;
    };
    const Case cases[] = {{ReducerKind::Pressure, DataKind::Pressure, job.data.Pressure,
                           job.data.Temperature},
                          {ReducerKind::Ccl, DataKind::Ccl, job.data.CCL, job.data.BHT}};
    for (const Case& c : cases) {
        PlotCopy copy = copySourcePlot(job, c.reducer);
        thinPlot(copy, 10);
        // Every 10 keeps 526 of 1000 points.
        ASSERT_EQ(copy.pointCount(), 526u);
        const ReducedFileHeader header =
            reducedFileHeaderOf(job, c.reducer, folder.file("reduced.rec").string());
        ASSERT_TRUE(writeReducedFile(c.reducer, copy, header).ok());
        const rvx::Result<GaugeFileRead> read =
            readGaugeFile(c.reader, header.path, gaugeReadContextOf(job));
        ASSERT_TRUE(read.ok());
        // gtest evaluates the streamed message only when the check fails, so stop is dereferenced
        // only when it holds a value.
        EXPECT_FALSE(read->stop.has_value()) << read->stop->message;
        // The pressure reader fills Pressure and Temperature, and the CCL reader fills CCL and
        // BHT.
        const DataSet& first = c.reader == DataKind::Pressure ? read->Pressure : read->CCL;
        const DataSet& second = c.reader == DataKind::Pressure ? read->Temperature : read->BHT;
        ASSERT_EQ(first.size(), copy.pointCount());
        ASSERT_EQ(second.size(), copy.pointCount());
        for (std::size_t i = 0; i < copy.pointCount(); ++i) {
            EXPECT_NEAR(first.x(i), copy.series[0].x[i], kHoursTolerance) << i;
            EXPECT_NEAR(first.y(i), copy.series[0].y[i], 0.0005) << i;
            EXPECT_NEAR(second.y(i), copy.series[1].y[i], 0.0005) << i;
        }
    }
}

TEST(ReducedDepthFile, StatesItsStartYearFirstAndRightAlignsItsColumns) {
    Job job = reducerJob(2);
    job.locale.decimalSeparator = ',';
    // The start line is still year first and uses "/", although the job reads day first; only the
    // rows take the "," decimal.
    job.dateOrder = DateOrder::DayMonthYear;
    const PlotCopy copy = copySourcePlot(job, ReducerKind::Depth);
    const std::string text =
        reducedFileText(ReducerKind::Depth, copy, reducedFileHeaderOf(job, ReducerKind::Depth, ""));
    EXPECT_EQ(linesOf(text),
              (std::vector<std::string>{
                  "Depth File", "Start Time: 2024/03/05 10:00:00", "",
                  "       Time        Depth       Speed", "", "     (hours)        (ft)",
                  "     0,00011    1000,000       0,000", "     0,00039    1000,500       0,000"}));
}

TEST(ReducedPressureFile, HeadsItsRowsWithTheGaugeLayoutAndTheUnitsOfTheLoadedData) {
    const Job job = reducerJob(2);
    const PlotCopy copy = copySourcePlot(job, ReducerKind::Pressure);
    // The file name in the header is the path passed to reducedFileHeaderOf.
    const std::string text = reducedFileText(
        ReducerKind::Pressure, copy, reducedFileHeaderOf(job, ReducerKind::Pressure, "/w/p.rec"));
    EXPECT_EQ(
        linesOf(text),
        (std::vector<std::string>{
            "Start of job:  2024/03/05 10:00:00", "File name:     /w/p.rec",
            "Serial number: ", "Calibration:   ", "", "       Time     Pressure      Temperature",
            "     (Hours)         kPa             DegF", "     0.00011    1500.000          80.000",
            "     0.00039    1500.250          80.001"}));
}

TEST(ReducedCclFile, HoldsTheCountsBeforeTheGainAndMarksAMissingTemperature) {
    Job job = reducerJob(3);
    // BHT keeps a single point, so only the first row has a temperature.
    job.data.BHT = DataSet(makeColumn({job.data.CCL.x(0)}), makeColumn({85.0}));
    PlotCopy copy = copySourcePlot(job, ReducerKind::Ccl);
    const std::vector<std::string> lines = linesOf(
        reducedFileText(ReducerKind::Ccl, copy, reducedFileHeaderOf(job, ReducerKind::Ccl, "")));
    // Rows start at index 7, after the header and the column name and unit lines.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[5], "       Time          CCL      Temperature");
    EXPECT_EQ(lines[6], "     (Hours)    (counts)           (DegC)");
    // The CCL values 5 and 10 divided by the gain of 0.05 give the 100 and 200 counts written.
    // Rows without a BHT point get -999.250.
    EXPECT_EQ(lines[8], "     0.00039     100.000        -999.250");
    EXPECT_EQ(lines[9], "     0.00067     200.000        -999.250");
}

}  // namespace
}  // namespace veltrix
