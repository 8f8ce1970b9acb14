/*
 * Checks how --tool-offset and --sync move the curves in the merged LAS file by comparing them
 * with a plain merge of the same run. Each merge writes into a fresh temporary folder. Its ~A data
 * section is then parsed into columns looked up by mnemonic, so whole curves can be compared value
 * by value.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/veltrix/cli/cli_run.h"

namespace veltrix {
namespace {

// Depth points 10 to 90 of the down-stop-up trip with its RVX file, which brings every gauge
// curve.
const std::string kRun =
    "merge --depth " RVX_FIXTURES_DIR "/merge/down_stop_up.rec --rvx " RVX_FIXTURES_DIR
    "/merge/down_stop_up.rvx --run 10:90";
// The LAS null value, written where a curve has no reading at a depth.
constexpr double kNull = -999.25;

// The ~A rows of a LAS file, one column of numbers per curve, by mnemonic.
struct LasColumns {
    std::vector<std::string> names;
    std::vector<std::vector<double>> rows;

    // Finds the curve's index by a linear search. An unknown mnemonic gives an empty vector, so
    // two missing curves compare equal.
    std::vector<double> column(const std::string& name) const {
        std::size_t at = 0;
        while (at < names.size() && names[at] != name) ++at;
        std::vector<double> values;
        if (at == names.size()) return values;
        for (const std::vector<double>& row : rows) values.push_back(row.at(at));
        return values;
    }
};

// Lines before the ~A line are skipped. The ~A line gives the curve names, and every later line
// gives one row of numbers. Trailing "\r" is whitespace to the stream, so CRLF files parse as
// well.
LasColumns readLas(const std::string& text) {
    LasColumns las;
    std::istringstream lines(text);
    bool data = false;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (line.starts_with("~A")) {
            for (std::string name; words >> name;) las.names.push_back(name);
            las.names.erase(las.names.begin());  // "~A"
            data = true;
            continue;
        }
        if (!data) continue;
        std::vector<double>& row = las.rows.emplace_back();
        for (double value = 0; words >> value;) row.push_back(value);
    }
    return las;
}

// Merges the down-stop-up run from its RVX file with the extra options; answers the LAS file.
LasColumns merged(const std::string& options) {
    const rvx::testing::TempFolder folder;
    const std::string las = folder.file("run.las").string();
    const testing::CliRun run = testing::runVeltrixCli(kRun + " " + options + " --las " + las);
    EXPECT_EQ(run.status, 0) << run.out;
    const rvx::Result<std::string> text = rvx::readTextFile(las);
    return text ? readLas(*text) : LasColumns{};
}

TEST(MergeReplay, APressureToolOffsetShiftsThePressureByItsRecords) {
    const std::vector<double> plain = merged("").column("CTP");
    const std::vector<double> shifted = merged("--tool-offset Pressure=10").column("CTP");
    ASSERT_EQ(shifted.size(), plain.size());
    ASSERT_GT(plain.size(), 100u);
    // At the 0.1 ft step an offset of 10 equals 100 rows. The first 100 CTP values become null,
    // and each later value is the plain value 100 rows earlier.
    for (std::size_t s = 0; s < 100; ++s) EXPECT_EQ(shifted[s], kNull) << s;
    for (std::size_t s = 100; s < shifted.size(); ++s) EXPECT_EQ(shifted[s], plain[s - 100]) << s;
    // The other sensors stay where they were read.
    EXPECT_EQ(merged("--tool-offset Pressure=10").column("CCL"), merged("").column("CCL"));
}

// Moving the pressure clock changes CTP but leaves TEMP, CCL and SPINNER untouched. Giving the
// same sync point twice yields the same CTP as giving it once.
TEST(MergeReplay, ASyncPointMovesOnlyItsClockAndReplayingItAgainChangesNothing) {
    const LasColumns plain = merged("");
    const LasColumns synced = merged("--sync 10:90:70:-1:-1");
    EXPECT_NE(synced.column("CTP"), plain.column("CTP"));
    // TEMP carries the RTD when one is loaded, and the RTD keeps the CCL clock.
    EXPECT_EQ(synced.column("TEMP"), plain.column("TEMP"));
    EXPECT_EQ(synced.column("CCL"), plain.column("CCL"));
    EXPECT_EQ(synced.column("SPINNER"), plain.column("SPINNER"));
    const LasColumns twice = merged("--sync 10:90:70:-1:-1 --sync 10:90:70:-1:-1");
    EXPECT_EQ(twice.column("CTP"), synced.column("CTP"));
}

}  // namespace
}  // namespace veltrix
