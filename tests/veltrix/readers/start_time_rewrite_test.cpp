/*
 * Tests the start-time rewrite at three levels. withNewStartTime replaces the time after a
 * recognized start label in a text, or returns nullopt when it finds no such line.
 * rewriteStartTime does the same to a file on disk, replaces it in its folder and reports any
 * failure with the file's path. startTextForFile and fileDateOrder choose the date text and the
 * date order each reader expects.
 */
#include "veltrix/readers/start_time_rewrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"

namespace veltrix {
namespace {

// One text case: name becomes the test's suffix, and rewritten is nullopt when no start line is
// recognized.
struct RewriteCase {
    const char* name;
    const char* text;
    std::optional<std::string> rewritten;
};

class StartLines : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(StartLines, KeepTheirLabelAndEveryOtherByte) {
    // Every case gets the same new time, so each expected text differs from its input only in the
    // time after the label.
    EXPECT_EQ(withNewStartTime(GetParam().text, "2024/01/15 11:00:00"), GetParam().rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartLines,
    ::testing::Values(
        RewriteCase{"StartOfJob", "Start of job : 2024/01/15 10:00:00\r\nName of File : a.rvx\r\n",
                    "Start of job :2024/01/15 11:00:00\r\nName of File : a.rvx\r\n"},
        // Depth files write "Start Time: "; the label up to its ":" stays whole.
        RewriteCase{"DepthStartTime", "free\nStart Time: 2024/01/15 10:00:00\n(secs) (ft)\n0 1",
                    "free\nStart Time:2024/01/15 11:00:00\n(secs) (ft)\n0 1"},
        RewriteCase{"SpanishStart", "Comienzo del trabajo : 2024/01/15 10:00:00\r\n\r\n",
                    "Comienzo del trabajo :2024/01/15 11:00:00\r\n\r\n"},
        RewriteCase{"InputLineAndShortStart", "Input file run.dpt 2024/01/15 10:00:00\r\nStart: x",
                    "Input file run.dpt 2024/01/15 11:00:00\r\nStart:2024/01/15 11:00:00"},
        RewriteCase{"NoStartLine", "Input file without a depth file\r\nJob Start: 2024/01/15\r\n",
                    std::nullopt},
        RewriteCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<RewriteCase>& param) { return param.param.name; });

class StartTimeRewrite : public ::testing::Test {
protected:
    // Writes text under name in the temporary folder and returns its path; EXPECT_TRUE is used
    // because gtest's ASSERT macros can only appear in functions returning void.
    std::filesystem::path file(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder_.file(name);
        EXPECT_TRUE(rvx::writeFileAtomically(path, text).ok());
        return path;
    }

    // Lives as long as the test, so every file made through file() shares one folder.
    const rvx::testing::TempFolder folder_;
};

TEST_F(StartTimeRewrite, ReplacesTheFileInItsOwnFolder) {
    const auto path = file("job.rvx", "Start of job : 2024/01/15 10:00:00\r\n0.1 2\r\n");
    ASSERT_TRUE(rewriteStartTime(path, "2024/01/15 09:00:00").ok());
    EXPECT_EQ(rvx::readTextFile(path).value(), "Start of job :2024/01/15 09:00:00\r\n0.1 2\r\n");
    // Exactly one entry left in the folder shows the rewrite leaves no temporary file beside the
    // result.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(StartTimeRewrite, AFailedRewriteLeavesTheOriginalByteForByteAndSaysWhy) {
    const std::string original = "Start of job : 2024/01/15 10:00:00\r\n0.1 2\r\n";
    const auto path = file("job.rvx", original);
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(folder_.file("job.rvx.tmp~"));
    // With the temporary name taken by a folder, the rewrite must fail and must not touch job.rvx.
    const rvx::Status written = rewriteStartTime(path, "2024/01/15 09:00:00");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message.find(path.string()), std::string::npos);
    EXPECT_EQ(rvx::readTextFile(path).value(), original);

    // A "Job Start:" line with dashed dates is not a start line, so the file is refused with a
    // fixed message naming it.
    const auto noStart = file("plain.rec", "Job Start: 2024-01-15 10:00:00\r\n");
    const rvx::Status refused = rewriteStartTime(noStart, "2024/01/15 09:00:00");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "No start line to change was found in " + noStart.string());
    // A file that does not exist is also an error rather than a silent success.
    EXPECT_FALSE(rewriteStartTime(folder_.file("missing.rvx"), "x").ok());
}

TEST(StartTextForFile, WritesTheDateInTheOrderItsReaderReads) {
    rvx::FormatSettings locale;
    locale.dateSeparator = '.';
    const rvx::DateTime start = rvx::encodeDateTime({2024, 1, 15, 9, 5, 7, 0});
    // Day first, the locale's "." between parts, zero padding: 15 January 09:05:07 becomes
    // "15.01.2024 09:05:07".
    EXPECT_EQ(startTextForFile(start, DateOrder::DayMonthYear, locale), "15.01.2024 09:05:07");
    // Rvx files are always read year first, whatever default order is passed in.
    EXPECT_EQ(fileDateOrder(DataKind::Rvx, "a.rvx", DateOrder::DayMonthYear),
              DateOrder::YearMonthDay);
    // A depth file ending in .dxt is read month first, while the upper-case .DEP and the CCL file
    // keep the default order passed in.
    EXPECT_EQ(fileDateOrder(DataKind::Depth, "a.dxt", DateOrder::DayMonthYear),
              DateOrder::MonthDayYear);
    EXPECT_EQ(fileDateOrder(DataKind::Depth, "a.DEP", DateOrder::DayMonthYear),
              DateOrder::DayMonthYear);
    EXPECT_EQ(fileDateOrder(DataKind::Ccl, "a.rec", DateOrder::DayMonthYear),
              DateOrder::DayMonthYear);
}

}  // namespace
}  // namespace veltrix
