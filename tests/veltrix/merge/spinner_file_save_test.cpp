/*
 * Tests the text written for a spinner file and the saving of edited spinner data. spinnerFileText
 * writes a header and one line per sample, giving time in hours since the written start and a
 * rate. The same text must read back through readSpinnerText in each date order and separator.
 * saveSpinnerModifications keeps the existing file as a .BAK beside it before writing the new
 * text, and refuses to save when that cannot be done or when the data came from no spinner file.
 */
#include "veltrix/merge/spinner_file_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "common/fixed_text.h"
#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "veltrix/readers/spinner_file_reader.h"

namespace veltrix {
namespace {

using rvx::testing::TempFolder;

// Date-times count in days, so one second is 1/86400 of a day.
constexpr double kSecond = 1.0 / 86400.0;

// A spinner start at 10:00:00 and a quarter of a second, with rates at three moments.
Job spinnerJob(const std::filesystem::path& file) {
    Job job;
    job.locale = rvx::FormatSettings::invariant();
    job.files.spinner = file.string();
    job.starts.spinner = rvx::encodeDateTime({2024, 3, 5, 10, 0, 0, 250});
    const double start = job.starts.spinner;
    job.data.Spinner = DataSet(makeColumn({start, start + 90 * kSecond, start + 7200 * kSecond}),
                               makeColumn({0, 12.3456, -1.5}));
    return job;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string_view line : rvx::splitLines(text)) lines.emplace_back(line);
    return lines;
}

TEST(SpinnerFileText, WritesTheSpinnerLayoutWithHoursSinceTheWrittenStart) {
    Job job = spinnerJob("/data/run 1/spin.rec");
    const std::string text = spinnerFileText(job, job.files.spinner);
    // Line breaks are CRLF: the first line feed comes right after a carriage return.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    // The start is written to the second; times count from that written start.
    EXPECT_EQ(linesOf(text),
              (std::vector<std::string>{
                  "Start of job : 2024/03/05 10:00:00", "Name of File : /data/run 1/spin.rec",
                  "Serial Number:", "", "  Time         Revolutions", " (Hours)        (rev/sec)",
                  "  0.000069       0.000", "  0.025069      12.346", "  2.000069      -1.500"}));

    job.dateOrder = DateOrder::DayMonthYear;
    job.locale.dateSeparator = '.';
    job.locale.decimalSeparator = ',';
    EXPECT_EQ(linesOf(spinnerFileText(job, "x"))[0], "Start of job : 05.03.2024 10:00:00");
    EXPECT_EQ(linesOf(spinnerFileText(job, "x"))[7], "  0,025069      12,346");
}

struct LocaleCase {
    const char* name;
    DateOrder order;
    char dateSeparator;
    char decimalSeparator;
};

class SpinnerRoundTrip : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SpinnerRoundTrip, TheSpinnerReaderReadsBackTimesAndRatesWithinTheirDecimals) {
    Job job = spinnerJob("spin.rec");
    job.dateOrder = GetParam().order;
    job.locale.dateSeparator = GetParam().dateSeparator;
    job.locale.decimalSeparator = GetParam().decimalSeparator;
    const GaugeFileRead read =
        readSpinnerText(spinnerFileText(job, "spin.rec"), gaugeReadContextOf(job), "spin.rec");
    // An unset stop means the reader got through the whole text.
    ASSERT_FALSE(read.stop.has_value());
    const DataSet& saved = job.data.Spinner;
    ASSERT_EQ(read.Spinner.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Half a millionth of an hour, and half the last of three decimals.
        EXPECT_NEAR((read.Spinner.x(i) - saved.x(i)) * 24.0, 0.0, 0.5e-6) << i;
        EXPECT_NEAR(read.Spinner.y(i), saved.y(i), 0.0005) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SpinnerRoundTrip,
    ::testing::Values(LocaleCase{"YearMonthDay", DateOrder::YearMonthDay, '/', '.'},
                      LocaleCase{"DayMonthYearComma", DateOrder::DayMonthYear, '.', ','},
                      LocaleCase{"MonthDayYearDash", DateOrder::MonthDayYear, '-', '.'}),
    [](const ::testing::TestParamInfo<LocaleCase>& param) { return param.param.name; });

// The existing file becomes spin.BAK, with the same stem and a .BAK extension, and the path then
// holds exactly the text that spinnerFileText builds.
TEST(SaveSpinnerModifications, KeepsTheOldFileAsBakBesideItAndWritesTheNewData) {
    const TempFolder folder;
    const auto path = folder.file("spin.rec");
    ASSERT_TRUE(rvx::writeFileAtomically(path, "old spinner file\r\n").ok());
    const Job job = spinnerJob(path);

    ASSERT_TRUE(saveSpinnerModifications(job).ok());
    EXPECT_EQ(*rvx::readTextFile(folder.file("spin.BAK")), "old spinner file\r\n");
    EXPECT_EQ(*rvx::readTextFile(path), spinnerFileText(job, path.string()));
    // Nothing else is left in the folder: the temporary file went into place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
}

// An existing spin.BAK makes the save fail before anything is written, so both the current file
// and the older backup keep their contents.
TEST(SaveSpinnerModifications, WithoutABackupTheFileStaysUntouched) {
    const TempFolder folder;
    const auto path = folder.file("spin.rec");
    ASSERT_TRUE(rvx::writeFileAtomically(path, "current\r\n").ok());
    ASSERT_TRUE(rvx::writeFileAtomically(folder.file("spin.BAK"), "older backup\r\n").ok());

    const rvx::Status saved = saveSpinnerModifications(spinnerJob(path));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().message, "Unable to create backup file.");
    EXPECT_EQ(*rvx::readTextFile(path), "current\r\n");
    EXPECT_EQ(*rvx::readTextFile(folder.file("spin.BAK")), "older backup\r\n");
}

// An empty spinner file name counts as data that was not read from a file, and the save is
// refused.
TEST(SaveSpinnerModifications, RefusesSpinnerDataThatCameFromNoSpinnerFile) {
    const rvx::Status saved = saveSpinnerModifications(spinnerJob(""));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().message, "The spinner data was not read from a spinner file.");
}

}  // namespace
}  // namespace veltrix
