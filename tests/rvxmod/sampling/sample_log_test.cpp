/*
 * Checks how a reading becomes a line of the sample log, and how SampleLog writes a header before
 * the lines it appends. sampleLogLine takes the time in hours, one list of rows per tool in chain
 * order, the tools, and the order from getOutputOrder. Standard columns come first, taken from
 * their source tools or set to -999.25 when no tool feeds them; the extra tools' values follow.
 * The fixture tests write into a temp folder and read the file back with linesOf.
 */
#include "rvxmod/sampling/sample_log.h"

#include <gtest/gtest.h>

#include "rvxmod/model/tool_types.h"
#include "tests/rvxmod/download/temp_folder.h"
#include "tests/rvxmod/sampling/log_text.h"

namespace rvxmod {
namespace {

using testing::linesOf;

// Each inner vector becomes one tool's rows, in the same order as the tools of the chain they are
// paired with.
LiveReading readingOf(std::vector<std::vector<std::string>> rows) {
    LiveReading reading;
    for (auto& toolRows : rows) reading.push_back({std::move(toolRows)});
    return reading;
}

// A Spinner but no RarodIdirura, a CCL, and two Piezos of which the second gives extra columns.
const TToolChain kTools{makeJobTool(kSpinner, 55), makeJobTool(kCCL, 310), makeJobTool(kPiezo, 42),
                        makeJobTool(kPiezo, 43)};
const LiveReading kReading =
    readingOf({{"3"}, {"1234"}, {"1000.00", "25.00"}, {"2000.00", "30.00"}});

TEST(SampleLogLine, StandardColumnsTakeTheShownValuesOfTheirSourcesThenTheExtraTools) {
    // The time 3/3600 prints as 0.0008333. Next come the first Piezo's 1000.00 and 25.00, the
    // CCL's 1234, -999.25 for the standard column no tool feeds, and the Spinner's 3. The second
    // Piezo's 2000.00 and 30.00 follow last as extra columns.
    EXPECT_EQ(
        sampleLogLine(3.0 / 3600, kReading, kTools, getOutputOrder(kTools)),
        "0.0008333     1000.00     25.00     1234     -999.25     3     2000.00     30.00\r\n");
}

TEST(SampleLogLine, TheGaugeSpinnerFeedsRevolutionsAndAColumnWithoutSourceIsNull) {
    const TToolChain tools{makeJobTool(kRTD, 77), makeJobTool(kRarodIdirura, 201),
                           makeJobTool(kSpinner, 55)};
    // The RarodIdirura gives three rows. Its 1.00 and 2.00 fill the leading columns, -999.25 fills
    // the sourceless column, and the RTD's 70.00 comes next. The gauge's -2.50 lands in the
    // revolutions column, ahead of the Spinner's 4.
    const LiveReading reading = readingOf({{"70.00"}, {"1.00", "2.00", "-2.50"}, {"4"}});
    EXPECT_EQ(sampleLogLine(1.5, reading, tools, getOutputOrder(tools)),
              "1.5000000     1.00     2.00     -999.25     70.00     -2.50     4\r\n");
}

class SampleLogTest : public testing::TempFolderTest {};

TEST_F(SampleLogTest, HeaderInTheLayoutOfTheValuesShownInHoursThenOneLinePerReading) {
    ConnectedToolString connected;
    connected.ToolChain = kTools;
    // Both files get the same two readings, so the only expected difference is the units line,
    // which names (RawP) for raw counts alone.
    for (const bool realValues : {false, true}) {
        const std::filesystem::path path = realValues ? "real.rvx" : "raw.rvx";
        RvxOutputOptions realTime;
        realTime.time = TimeColumn::RealTime;
        auto log = SampleLog::create(path, connected, realValues,
                                     rvx::encodeDateTime({2026, 3, 4, 5, 6, 7, 0}), realTime);
        ASSERT_TRUE(log.ok()) << log.error().message;
        ASSERT_TRUE(log.value().append(3.0 / 3600, kReading).ok());
        ASSERT_TRUE(log.value().append(4.0 / 3600, kReading).ok());
        const std::vector<std::string> lines = linesOf(contents(path));
        // Nine lines in all: a seven-line header (indexes 0 to 6), then one line for each of the
        // two appended readings.
        ASSERT_EQ(lines.size(), 9u);
        EXPECT_EQ(lines[0], "Start of job : 2026/03/04 05:06:07");
        EXPECT_EQ(lines[1], "Name of File : " + path.string());
        EXPECT_EQ(lines[2], "Memory Serial Number: ");
        EXPECT_EQ(lines[5].substr(0, 9), "Time     ");
        EXPECT_EQ(lines[6].find("(RawP)") != std::string::npos, !realValues) << lines[6];
        EXPECT_EQ(lines[6].substr(0, 7), "(Hours)");  // what the time column holds
        // 3 s and 4 s in hours give 0.0008333 and 0.0011111.
        EXPECT_EQ(lines[7].substr(0, 9), "0.0008333");
        EXPECT_EQ(lines[8].substr(0, 9), "0.0011111");
    }
}

TEST_F(SampleLogTest, AFileThatCannotBeWrittenIsNamed) {
    // The parent folder does not exist, so create fails, and the message repeats the path exactly
    // as given.
    const auto log = SampleLog::create("no/such/folder/samples.rvx", {}, false, 0.0, {});
    ASSERT_FALSE(log.ok());
    EXPECT_EQ(log.error().message, "Cannot write the sample file no/such/folder/samples.rvx");
}

}  // namespace
}  // namespace rvxmod
