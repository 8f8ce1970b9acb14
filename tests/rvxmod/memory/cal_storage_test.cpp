/*
 * Exercises saving, deleting and retrieving calibration files kept in the slot blocks of the
 * reserved group, all through CalStorage and a scripted user port. The fixture makes a fresh
 * temporary folder for each test, fills the reserved group, loads the stored-file table with
 * LoadCalsFromMemoryTool and then builds the save grid from the tool string. That order matters
 * because the grid reads what the load filled in. save() ticks a single grid row, queues the file
 * path for the scripted user and calls saveCalFiles. The tests then check slot bytes, row status,
 * user messages and that the other blocks of the group are unchanged.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/text_file.h"
#include "rvxmod/memory/cal_slots.h"
#include "rvxmod/memory/save_cal_files.h"
#include "tests/rvxmod/memory/flash_patterns.h"
#include "tests/rvxmod/memory/memory_line.h"

namespace rvxmod::testing {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
namespace fs = std::filesystem;

constexpr std::size_t kGaugeRow = 0;  // RarodIdirura RP00201, slot block 2
constexpr std::size_t kRtdRow = 1;    // RTD RR00077, slot block 3
// Fixture files that saveCalFiles reads and that retrieveCals is expected to write back under the
// same names.
const std::string kGaugeFixture =
    std::string(RVX_FIXTURES_DIR) + "/memory/RarodIdirura_RP00201.dat";
const std::string kRtdFixture = std::string(RVX_FIXTURES_DIR) + "/memory/RTD_RR00077.tdat";

// An RTD calibration file of exactly `size` bytes: identity line, description (padded to the
// size), a line of its own, the column headings and as many points as fit.
std::string tdatText(const std::string& identity, const std::string& date, std::size_t size) {
    // The identity and date, joined by a comma, make the first line that the save compares against
    // the selected sensor.
    const std::string head = identity + "," + date + "\r\n";
    const std::string tail = "\r\nbath\r\nTemperature(C),Counts\r\n";
    std::string points;
    // Points go "0.50,20000", "1.50,20040" and so on, 40 counts apart, until one more row plus a
    // 16-byte margin would pass `size`.
    for (int point = 0;; ++point) {
        const std::string row =
            std::to_string(point) + ".50," + std::to_string(20000 + point * 40) + "\r\n";
        if (head.size() + tail.size() + points.size() + row.size() + 16 > size) break;
        points += row;
    }
    std::string description = "RTD calibration";
    // Pads with spaces so head, description, tail and points add up to exactly `size`. Once at
    // least one point fits, the 16-byte margin keeps the description at least 16 long.
    description.resize(size - head.size() - tail.size() - points.size(), ' ');
    return head + description + tail + points;
}

class CalStorageTest : public ::testing::Test {
protected:
    CalStorageTest() {
        // The process id and test name keep the folders of parallel runs and of separate tests
        // apart.
        folder_ = fs::temp_directory_path() /
                  ("h8_cals_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left over from an earlier run with the same process id and test name
        // before the folder is made.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fillReservedGroup(line_.flash());
        // An EXPECT rather than an ASSERT, because fatal assertions cannot be used in a
        // constructor; a failed load is recorded and the test goes on.
        EXPECT_TRUE(memory::LoadCalsFromMemoryTool(*line_.link, line_.toolString, line_.user));
        // Built after the load so that each row reflects the files already stored.
        grid_ = memory::fillSaveCalsGrid(line_.toolString);
    }
    ~CalStorageTest() override { fs::remove_all(folder_); }

    std::string writeFile(const std::string& name, const std::string& contents) {
        const fs::path path = folder_ / name;
        EXPECT_TRUE(rvx::writeFileAtomically(path, contents).ok());
        return path.string();
    }

    rvx::Status save(std::size_t row, const std::string& path) {
        // Six rows; only `row` is ticked, so saveCalFiles handles just that sensor.
        std::array<bool, 6> checked{};
        checked[row] = true;
        // Queued as the scripted user's next path answer, for when saveCalFiles asks which file to
        // use.
        line_.user.paths.push_back(path);
        memory::CalStorage cals = storage();
        return memory::saveCalFiles(cals, grid_, checked);
    }

    // Built fresh on each call, so every command sees the current link, tool string, user and
    // buffers.
    memory::CalStorage storage() {
        return {*line_.link, line_.toolString, line_.user, line_.buffers.backup,
                line_.buffers.keepErased};
    }

    // Extracts the stored file's bytes from the raw contents of the slot block.
    Bytes storedFile(int block) { return memory::storedCalFile(line_.block(0, 0, block)); }

    MemoryLine line_;
    memory::SaveCalsGrid grid_;
    fs::path folder_;
};

// File length to generate and whether saveCalFiles should accept it.
struct SizeCase {
    std::size_t size;
    bool saved;
};

class CalFileSize : public CalStorageTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CalFileSize, LargestFileFillsTheSlotAndOneByteMoreIsRefused) {
    const std::string contents = tdatText("RR00077", "2025/05/20", GetParam().size);
    ASSERT_EQ(contents.size(), GetParam().size);
    const std::string path = writeFile("rtd.tdat", contents);
    // Blocks 0 and 3 are recorded to prove that a refused save touches neither block and an
    // accepted save keeps block 0.
    const std::vector<Bytes> before{line_.block(0, 0, 0), line_.block(0, 0, 3)};
    int lineWrites = 0;
    // Never drops a command; it only counts line writes so the test can check how much was
    // written.
    line_.lossy->lose = [&](std::uint8_t code) {
        lineWrites += code == link::kSetLine ? 1 : 0;
        return false;
    };
    EXPECT_EQ(save(kRtdRow, path).ok(), GetParam().saved);
    if (GetParam().saved) {
        // 7 neighbours written back, then the file: 16 + 8160 bytes in 128 lines.
        EXPECT_EQ(lineWrites, 7 * 128 + 128);
        EXPECT_EQ(storedFile(3), Bytes(contents.begin(), contents.end()));
        EXPECT_EQ(grid_.rows[kRtdRow].calFileName, "rtd.tdat");
        EXPECT_EQ(grid_.rows[kRtdRow].statusText, "Valid");
    } else {
        EXPECT_EQ(line_.user.textsOf(Kind::Error),
                  std::vector<std::string>{"Cal file: " + path +
                                           " exceeds cal block size limit. Cannot save this file"});
        // A file that is too large is refused before anything is erased, so no line is written and
        // slot 3 keeps its old bytes.
        EXPECT_EQ(lineWrites, 0);
        EXPECT_EQ(line_.block(0, 0, 3), before[1]);
    }
    EXPECT_EQ(line_.block(0, 0, 0), before[0]);
    EXPECT_TRUE(line_.user.commandsBalanced());
}

// The two sizes lie either side of the limit: 8160 bytes fills the slot and 8161 is refused.
INSTANTIATE_TEST_SUITE_P(Sizes, CalFileSize,
                         ::testing::Values(SizeCase{8160, true}, SizeCase{8161, false}));

TEST_F(CalStorageTest, SavingOneRowKeepsEveryOtherBlockOfTheGroup) {
    std::vector<Bytes> before;
    for (int b = 0; b < 8; ++b) before.push_back(line_.block(0, 0, b));
    const std::string path = kRtdFixture;
    // The RTD row's slot is block 3, so every other block of the group must come through byte for
    // byte.
    ASSERT_TRUE(save(kRtdRow, path));
    for (int b = 0; b < 8; ++b) {
        if (b != 3) {
            EXPECT_EQ(line_.block(0, 0, b), before[static_cast<std::size_t>(b)]) << b;
        }
    }
    // The slot must hold the fixture's exact bytes, and MakeCalFile must then read them back into
    // an identical file.
    const auto contents = rvx::readTextFile(path);
    EXPECT_EQ(storedFile(3), Bytes(contents->begin(), contents->end()));

    // The file comes back byte for byte.
    const fs::path copy = folder_ / "copy.tdat";
    ASSERT_TRUE(memory::MakeCalFile(*line_.link, 3, copy));
    EXPECT_EQ(*rvx::readTextFile(copy), *contents);
}

TEST_F(CalStorageTest, FileOfAnotherSensorIsSavedOnlyAfterYes) {
    // The identity RR00999 is not the RR00077 of the selected row, so the save asks the user to
    // confirm.
    const std::string path = writeFile("other.tdat", tdatText("RR00999", "2025/05/20", 500));
    // Answering No gives a failed save and a warning that nothing was saved, and slot 3 does not
    // get the 500-byte file.
    line_.user.answers = {false};
    EXPECT_FALSE(save(kRtdRow, path));
    EXPECT_EQ(line_.user.textsOf(Kind::Warning),
              std::vector<std::string>{"You have not selected to save any cal files."});
    EXPECT_EQ(line_.user.textsOf(Kind::YesCancel),
              std::vector<std::string>{"WARNING: The cal file other.tdat does not belong to the "
                                       "sensor you have selected to save this dat file for. Use "
                                       "file anyway?"});
    EXPECT_NE(storedFile(3).size(), 500U);

    // The same file is stored once the user answers Yes.
    line_.user.answers = {true};
    ASSERT_TRUE(save(kRtdRow, path));
    EXPECT_EQ(storedFile(3).size(), 500U);
}

struct StatusCase {
    const char* fileDate;
    const char* status;
    std::uint32_t colour;
};

class StoredFileStatus : public CalStorageTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StoredFileStatus, ComparesTheStoredDateWithTheSensors) {
    // The status compares the date stored in the file with this date from the tool string.
    line_.toolString.ToolChain[kRtdRow].CalDate = 42064;  // 2015/03/01
    ASSERT_TRUE(
        save(kRtdRow, writeFile("rtd.tdat", tdatText("RR00077", GetParam().fileDate, 300))));
    EXPECT_EQ(grid_.rows[kRtdRow].statusText, GetParam().status);
    EXPECT_EQ(calFileStatusColour(grid_.rows[kRtdRow].status), GetParam().colour);
    // The save also records slot 3 as the sensor's calibration block.
    EXPECT_EQ(line_.toolString.ToolChain[kRtdRow].CalBlockIndex, 3);
}

// An earlier date gives Expired and an equal date gives Valid. Backslash separators give "Error "
// with its trailing space, matched exactly, and it shares Expired's colour.
INSTANTIATE_TEST_SUITE_P(Dates, StoredFileStatus,
                         ::testing::Values(StatusCase{"2015/01/10", "Expired", 4534781},
                                           StatusCase{"2015-03-01", "Valid", 910337},
                                           StatusCase{"2015\\04\\01", "Error ", 4534781}));

TEST_F(CalStorageTest, DeleteAllCalsKeepsBlocksZeroAndOne) {
    const Bytes block0 = line_.block(0, 0, 0);
    const Bytes block1 = line_.block(0, 0, 1);
    line_.user.answers = {true};
    memory::CalStorage cals = storage();
    // After Yes, slots 2 to 7 are erased while blocks 0 and 1 stay as they were, the stored-file
    // table empties and the row shows Not present.
    ASSERT_TRUE(memory::deleteAllCals(cals, grid_));
    EXPECT_EQ(line_.block(0, 0, 0), block0);
    EXPECT_EQ(line_.block(0, 0, 1), block1);
    for (int b = 2; b < 8; ++b) EXPECT_EQ(line_.block(0, 0, b), Bytes(8192, 0xFF));
    EXPECT_TRUE(line_.toolString.Memory.StoredFiles.empty());
    EXPECT_EQ(grid_.rows[kGaugeRow].statusText, "Not present");
}

TEST_F(CalStorageTest, RetrieveCalsWritesEveryStoredFileIntoANewFolder) {
    // Both fixtures are stored first, so retrieveCals has two files to write back.
    ASSERT_TRUE(save(kGaugeRow, kGaugeFixture));
    ASSERT_TRUE(save(kRtdRow, kRtdFixture));
    const fs::path target = folder_ / "Cal Files";
    // The target folder is the user's path answer; it must not exist yet, and each stored file
    // comes back under its fixture name.
    line_.user.paths.push_back(target.string());
    memory::CalStorage cals = storage();
    ASSERT_TRUE(memory::retrieveCals(cals));
    EXPECT_EQ(*rvx::readTextFile(target / "RarodIdirura_RP00201.dat"),
              *rvx::readTextFile(kGaugeFixture));
    EXPECT_EQ(*rvx::readTextFile(target / "RTD_RR00077.tdat"), *rvx::readTextFile(kRtdFixture));
}

TEST_F(CalStorageTest, DeleteAllCalsWhoseEraseGoesUnansweredSaysSo) {
    ASSERT_TRUE(save(kGaugeRow, kGaugeFixture));
    const std::vector<Bytes> before = line_.group(0);
    // Earlier events are cleared so that only the messages from the delete are counted.
    line_.user.events.clear();
    line_.user.answers = {true};
    // Every erase command is dropped, so the delete must fail with one communications error and
    // leave the group and the row status unchanged.
    line_.lossy->lose = [](std::uint8_t code) { return code == link::kEraseBlocks; };
    memory::CalStorage cals = storage();
    const rvx::Status deleted = memory::deleteAllCals(cals, grid_);
    ASSERT_FALSE(deleted);
    EXPECT_EQ(line_.user.textsOf(Kind::Error),
              std::vector<std::string>{"Communications error. Please re-connect"});
    EXPECT_EQ(line_.group(0), before);
    EXPECT_EQ(grid_.rows[kGaugeRow].statusText, "Valid");
}

// Retrieve Cals into a folder that cannot be made, or over a file that cannot be written: the
// person hears which, and the command fails.
TEST_F(CalStorageTest, RetrieveCalsThatCannotWriteSaysWhy) {
    ASSERT_TRUE(save(kGaugeRow, kGaugeFixture));
    const fs::path blocked = folder_ / "Cal Files";
    fs::create_directories(blocked / "RarodIdirura_RP00201.dat");  // in the file's way
    // The first target lies under /proc, where the folder cannot be made. The second is a real
    // folder holding a directory with the stored file's name, so that file cannot be written.
    const struct {
        fs::path target;
        const char* error;
    } cases[] = {{"/proc/no-such-folder/Cal Files", "Unable to create directory "},
                 {blocked, "RarodIdirura_RP00201.dat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        line_.user.events.clear();
        line_.user.paths = {c.target.string()};
        line_.user.answers = {true};  // write into the existing folder
        memory::CalStorage cals = storage();
        EXPECT_FALSE(memory::retrieveCals(cals));
        const auto errors = line_.user.textsOf(Kind::Error);
        ASSERT_EQ(errors.size(), 1u);
        // The single error must name the cause: the folder for the first case, the file for the
        // second.
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_TRUE(line_.user.commandsBalanced());
    }
}

TEST_F(CalStorageTest, UnreadableFileIsReportedAndNothingIsErased) {
    ASSERT_TRUE(save(kGaugeRow, kGaugeFixture));
    const Bytes stored = line_.block(0, 0, 2);
    line_.user.events.clear();
    // The path names a file that was never written; the error must name it, and slot block 2 keeps
    // the earlier save.
    const rvx::Status saved = save(kGaugeRow, (folder_ / "absent.dat").string());
    ASSERT_FALSE(saved);
    const auto errors = line_.user.textsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("absent.dat"), std::string::npos) << errors[0];
    EXPECT_EQ(line_.block(0, 0, 2), stored);
}

TEST_F(CalStorageTest, StoredFileTableMatchesTheTools) {
    ASSERT_TRUE(save(kGaugeRow, kGaugeFixture));
    // The table finds the stored file by tool and serial: serial 201 gives slot 2 and serial 202,
    // never stored, gives -1.
    EXPECT_EQ(memory::getToolsCalBlock(line_.toolString.Memory, kRarodIdirura, 201), 2);
    EXPECT_EQ(memory::getToolsCalBlock(line_.toolString.Memory, kRarodIdirura, 202), -1);
    // With every line read dropped the reload fails, gives one error per unreadable slot (six in
    // all), and clears the row's slot index.
    line_.lossy->lose = [](std::uint8_t code) { return code == link::kReadLine; };
    EXPECT_FALSE(memory::LoadCalsFromMemoryTool(*line_.link, line_.toolString, line_.user));
    EXPECT_EQ(line_.user.textsOf(Kind::Error).size(), 6U);
    EXPECT_EQ(line_.user.textsOf(Kind::Error).front(), "Error reading cal file block 2");
    EXPECT_EQ(line_.toolString.ToolChain[kGaugeRow].CalBlockIndex, -1);
}

}  // namespace
}  // namespace rvxmod::testing
