/*
 * Checks ButtonProgramToolClick, which writes a program into block 0 of the memory module over a
 * simulated line, and ButtonReadProgramClick, which reads it back. Programming reads block 0 and
 * the rest of its group, erases the group, then writes blocks 1 to 7 back line by line. It then
 * writes block 0 with the old bad-block table and the new entries, and rewrites the grid from what
 * the tool holds. ProgrammedTool records every command code sent and can drop chosen ones. This
 * lets each test make one step fail and check that the old blocks survive, what the user is told,
 * and which commands never went out.
 */
#include "rvxmod/program/program_tool.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rvxmod/link/commands.h"
#include "rvxmod/sim/recorded_memory.h"
#include "tests/common/temp_folder.h"
#include "tests/rvxmod/memory/flash_patterns.h"
#include "tests/rvxmod/memory/memory_line.h"

namespace rvxmod::testing {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using program::ProgramGrid;
using program::ProgramRow;

// Block 0 starts with the bad-block table, and the program entries begin right after it.
constexpr int kTableBytes = 4160;
constexpr int kRestoreLineWrites = 7 * 128;  // blocks 1..7 written back after the erase
constexpr const char* kReadFailed = "Read failed, reset tool and check communications";
constexpr const char* kDataLost = "Error while erasing - Some data may have been lost.";

// Takes the bad-block table part of a block.
Bytes tableOf(const Bytes& block) {
    return {block.begin(), block.begin() + kTableBytes};
}

// A memory module as it comes back from a job: bad-block table, cal slots and block 1 in use,
// recorded jobs from block 8; every command the program sends is noted.
struct ProgrammedTool : MemoryLine {
    ProgrammedTool() {
        sim::recordScenarioJobs(sim::demoScenario(), flash());
        // Each of blocks 1 to 7 is filled with its own number, so a block put back in the wrong
        // place would show.
        for (int b = 1; b < 8; ++b) fillBlock(flash(), {0, 0, b, 0}, static_cast<std::uint8_t>(b));
        // A snapshot of blocks 0 to 15 as they stood before programming, kept for the comparisons.
        for (int b = 0; b < 16; ++b) before.push_back(block(0, 0, b));
        // Called for each command sent: the code is always recorded, and the command is dropped
        // only when loseIf is set and returns true.
        lossy->lose = [this](std::uint8_t code) {
            sent.push_back(code);
            return loseIf && loseIf(code);
        };
    }

    bool program(ProgramGrid& grid) {
        return program::ButtonProgramToolClick(*link, toolString, buffers, grid, user);
    }
    // Counts how many times a command code was sent.
    int sentOf(std::uint8_t code) const { return static_cast<int>(std::ranges::count(sent, code)); }
    // Blocks 1 to 15 must match the snapshot, whatever happened to block 0.
    void expectNeighboursKept() {
        for (int b = 1; b < 16; ++b) {
            SCOPED_TRACE(b);
            EXPECT_EQ(block(0, 0, b), before[static_cast<std::size_t>(b)]);
        }
    }

    std::vector<Bytes> before;
    std::vector<std::uint8_t> sent;
    std::function<bool(std::uint8_t)> loseIf;
};

ProgramGrid gridOf(std::initializer_list<ProgramRow> rows) {
    ProgramGrid grid;
    std::copy(rows.begin(), rows.end(), grid.rows.begin());
    return grid;
}

TEST(ProgramTool, WritesTheProgramAfterTheTableAndReadsItBack) {
    ProgrammedTool tool;
    ProgramGrid grid = gridOf({{"1", "2", ""}});

    ASSERT_TRUE(tool.program(grid));

    const Bytes block0 = tool.block(0, 0, 0);
    EXPECT_EQ(tableOf(block0), tableOf(tool.before[0]));
    const Bytes entries(block0.begin() + 4160, block0.begin() + 4192);
    // The start entry (300 tenths, interval 10), then 72300 tenths at interval 10, each padded to
    // 16 bytes with 0xFF.
    Bytes expected{0x00, 0x00, 0x01, 0x2C, 0x00, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x1A, 0x6C, 0x00, 0x0A};
    expected.resize(32, 0xFF);
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(std::all_of(block0.begin() + 4192, block0.end(), [](auto b) { return b == 0xFF; }));
    tool.expectNeighboursKept();

    // The grid is rewritten from what the tool holds, with one decimal.
    EXPECT_EQ(grid.rows[0], (ProgramRow{"1.0", "2.0", "7200"}));
    EXPECT_EQ(grid.rows[1], (ProgramRow{}));
    EXPECT_TRUE(tool.user.textsOf(Kind::Error).empty());
    EXPECT_EQ(tool.user.textsOf(Kind::Sound), (std::vector<std::string>{"0", "14", "15"}));
    EXPECT_EQ(tool.user.textsOf(Kind::Status),
              (std::vector<std::string>{"Programming job steps into tool....", ""}));
    EXPECT_TRUE(tool.user.commandsBalanced());
}

TEST(ProgramTool, AShorterProgramLeavesNothingOfTheOldOne) {
    ProgrammedTool tool;
    ProgramGrid grid = gridOf({{"1", "1", ""}, {"2", "1", ""}, {"5", "1", ""}});
    ASSERT_TRUE(tool.program(grid));
    // One row replaces three, so the old second and third entries must be erased.
    grid = gridOf({{"0.05", "0.5", ""}});
    ASSERT_TRUE(tool.program(grid));
    // 0.05 s is raised to 0.1 s, giving 0.5 h × 3600 / 0.1 s = 18000.
    EXPECT_EQ(grid.rows[0], (ProgramRow{"0.1", "0.5", "18000"}));
    EXPECT_EQ(grid.rows[1], (ProgramRow{}));
    // Reading the tool back gives the same one-row grid, so no old entry remains.
    EXPECT_EQ(program::UpdateProgramGrid(*tool.link), grid);
}

TEST(ProgramTool, TheSlowestRateIsStoredWithAWarning) {
    ProgrammedTool tool;
    ProgramGrid grid = gridOf({{"7000", "10", ""}});
    ASSERT_TRUE(tool.program(grid));
    const Bytes block0 = tool.block(0, 0, 0);
    // The interval bytes 0xFFFE are 65534 tenths, or 6553.4 s, which is about the 1.82 hours named
    // in the warning.
    EXPECT_EQ(block0[4176 + 4], 0xFF);
    EXPECT_EQ(block0[4176 + 5], 0xFE);
    EXPECT_EQ(grid.rows[0].rate, "6553.4");
    EXPECT_EQ(
        tool.user.textsOf(Kind::Warning),
        std::vector<std::string>{"The slowest allowable sample rate is 1.82 hours per sample"});
}

TEST(ProgramTool, AFailedBlockZeroReadErasesNothing) {
    ProgrammedTool tool;
    // Every block read is dropped, so block 0 itself can't be read.
    tool.loseIf = [](std::uint8_t code) { return code == link::kReadBlock; };
    ProgramGrid grid = gridOf({{"1", "2", ""}});
    const ProgramGrid typed = grid;

    EXPECT_FALSE(tool.program(grid));

    EXPECT_EQ(tool.user.textsOf(Kind::Error), std::vector<std::string>{kReadFailed});
    // Nothing is erased or written, and the grid keeps what was typed.
    EXPECT_EQ(tool.sentOf(link::kEraseBlocks), 0);
    EXPECT_EQ(tool.sentOf(link::kSetLine), 0);
    EXPECT_EQ(tool.block(0, 0, 0), tool.before[0]);
    tool.expectNeighboursKept();
    EXPECT_EQ(grid, typed);
    EXPECT_TRUE(tool.user.commandsBalanced());
    // The status line is cleared even on failure.
    EXPECT_EQ(tool.user.textsOf(Kind::Status).back(), "");
}

TEST(ProgramTool, AnUnreadableNeighbourStopsBeforeTheErase) {
    ProgrammedTool tool;
    int blockReads = 0;
    // Block 0 is read, then from block 3 of its group on the line is gone for block reads.
    tool.loseIf = [&blockReads](std::uint8_t code) {
        // The fifth block read and every one after it are dropped.
        return code == link::kReadBlock && ++blockReads >= 5;
    };
    ProgramGrid grid = gridOf({{"1", "2", ""}});

    EXPECT_FALSE(tool.program(grid));

    // The erase is reported as failed even though it was never sent, because a block of the group
    // could not be read first.
    EXPECT_EQ(tool.user.textsOf(Kind::Error),
              std::vector<std::string>{"Erase failed, possible low battery, bad tool "
                                       "communications, or bad memory block"});
    EXPECT_EQ(tool.sentOf(link::kEraseBlocks), 0);
    EXPECT_EQ(tool.sentOf(link::kSetLine), 0);
    EXPECT_EQ(tool.block(0, 0, 0), tool.before[0]);
}

TEST(ProgramTool, AnEraseWhoseAnswerIsLostPutsTheOldBlockBack) {
    ProgrammedTool tool;
    // The tool erases the group but its answer never arrives.
    tool.loseIf = [&tool](std::uint8_t code) {
        // All other commands pass; only the erase is acted on here.
        if (code != link::kEraseBlocks) return false;
        // With the group already gone, only the blocks read beforehand can put it back.
        tool.flash().eraseGroup({0, 0, 0, 0});
        return true;
    };
    ProgramGrid grid = gridOf({{"1", "2", ""}});

    EXPECT_FALSE(tool.program(grid));

    EXPECT_EQ(tool.user.textsOf(Kind::Error),
              std::vector<std::string>{"Erase failed, possible low battery, bad tool "
                                       "communications, or bad memory block"});
    // Block 0 and its neighbours come back exactly as they were.
    EXPECT_EQ(tool.block(0, 0, 0), tool.before[0]);
    tool.expectNeighboursKept();
}

TEST(ProgramTool, LineWritesLostOnTheWayAreWrittenAgain) {
    ProgrammedTool tool;
    int lineWrites = 0;
    tool.loseIf = [&lineWrites](std::uint8_t code) {
        if (code != link::kSetLine) return false;
        ++lineWrites;
        // The first two lines of block 0, the start of the bad-block table, go astray.
        return lineWrites == kRestoreLineWrites + 1 || lineWrites == kRestoreLineWrites + 2;
    };
    ProgramGrid grid = gridOf({{"1", "2", ""}});

    // Dropped line writes are sent again, so programming still succeeds with the table whole.
    EXPECT_TRUE(tool.program(grid));

    EXPECT_EQ(tableOf(tool.block(0, 0, 0)), tableOf(tool.before[0]));
    EXPECT_EQ(grid.rows[0].samples, "7200");
    EXPECT_TRUE(tool.user.textsOf(Kind::Error).empty());
}

TEST(ProgramTool, ATableThatCannotBeWrittenIsReportedAndKeptInTheBackup) {
    ProgrammedTool tool;
    int lineWrites = 0;
    // Every line write after blocks 1 to 7 are back is dropped, so block 0 can't be written at
    // all.
    tool.loseIf = [&lineWrites](std::uint8_t code) {
        return code == link::kSetLine && ++lineWrites > kRestoreLineWrites;
    };
    ProgramGrid grid = gridOf({{"1", "2", ""}});

    EXPECT_FALSE(tool.program(grid));

    EXPECT_EQ(tool.user.textsOf(Kind::Error), std::vector<std::string>{kDataLost});
    // The old block 0 stays in the backup buffer so it can be restored later.
    const auto kept = tool.buffers.backup.block(0);
    EXPECT_EQ(Bytes(kept.begin(), kept.end()), tool.before[0]);
    EXPECT_EQ(grid, ProgramGrid{});  // the tool holds no program now, and the grid says so
    tool.expectNeighboursKept();
}

// With copies on disk, block 0's group stays on disk until the new program is in place; an erase
// of the group is then refused with its reason until the copy has been put back.
TEST(ProgramTool, BlockZeroStaysOnDiskUntilTheNewProgramIsInPlace) {
    // Copies of the group go to files in a temporary folder, keyed by the memory serial 1021.
    const rvx::testing::TempFolder folder;
    const memory::SavedGroupFiles files(folder.path());
    ProgrammedTool tool;
    tool.buffers.backup.keepCopiesOnDisk(files);
    tool.buffers.backup.setMemorySerial(1021);
    ProgramGrid grid = gridOf({{"1", "2", ""}});
    ASSERT_TRUE(tool.program(grid));
    // After a success, no copy is left on disk.
    EXPECT_TRUE(files.leftoversOf(1021).empty());

    // An erase whose answer is lost: the group is put back whole, so its copy goes too.
    tool.loseIf = [&tool](std::uint8_t code) {
        if (code != link::kEraseBlocks) return false;
        tool.flash().eraseGroup({0, 0, 0, 0});
        return true;
    };
    EXPECT_FALSE(tool.program(grid));
    // The group was written back whole, so its copy is removed as well.
    EXPECT_TRUE(files.leftoversOf(1021).empty());

    int lineWrites = 0;
    tool.loseIf = [&lineWrites](std::uint8_t code) {
        return code == link::kSetLine && ++lineWrites > kRestoreLineWrites;
    };
    EXPECT_FALSE(tool.program(grid));  // the new block 0 cannot be written
    // The new block 0 couldn't be written, so the group's copy stays on disk.
    EXPECT_EQ(files.leftoversOf(1021).size(), 1u);

    tool.loseIf = nullptr;
    // Earlier events and codes are cleared, so only this attempt is checked.
    tool.user.events.clear();
    tool.sent.clear();
    EXPECT_FALSE(tool.program(grid));
    EXPECT_EQ(tool.user.textsOf(Kind::Error),
              std::vector<std::string>{
                  "An earlier erase of these blocks did not finish and their copy has not been "
                  "put back yet. Connect to the tool again to put it back first."});
    // The refusal comes before any erase is sent.
    EXPECT_EQ(tool.sentOf(link::kEraseBlocks), 0);
}

TEST(ProgramTool, RefusalsSendNothing) {
    ProgrammedTool tool;
    // The "1a" rate fails validation before anything is sent.
    ProgramGrid invalid = gridOf({{"1a", "2", ""}});
    EXPECT_FALSE(tool.program(invalid));
    // With no memory module, programming and reading are each refused with a warning.
    tool.toolString.MemoryPresent = false;
    ProgramGrid valid = gridOf({{"1", "2", ""}});
    EXPECT_FALSE(tool.program(valid));
    EXPECT_FALSE(program::ButtonReadProgramClick(*tool.link, tool.toolString, tool.user));

    // None of the refusals sent any command.
    EXPECT_TRUE(tool.sent.empty());
    EXPECT_EQ(tool.user.textsOf(Kind::Error),
              std::vector<std::string>{"Error: Invalid number format. All digits must be 0-9"});
    EXPECT_EQ(tool.user.textsOf(Kind::Warning),
              std::vector<std::string>(
                  2, "There is no memory module present, cannot perform this action."));
}

TEST(ReadProgram, AFailedReadIsReported) {
    ProgrammedTool tool;
    ProgramGrid grid = gridOf({{"2", "3", ""}});
    ASSERT_TRUE(tool.program(grid));
    // Reading back gives exactly the grid that programming rewrote.
    EXPECT_EQ(program::ButtonReadProgramClick(*tool.link, tool.toolString, tool.user), grid);

    tool.loseIf = [](std::uint8_t code) { return code == link::kReadBlock; };
    EXPECT_FALSE(program::ButtonReadProgramClick(*tool.link, tool.toolString, tool.user));
    // UpdateProgramGrid fails too, but only the button reports through the user port, so the list
    // holds a single error.
    EXPECT_FALSE(program::UpdateProgramGrid(*tool.link));
    EXPECT_EQ(tool.user.textsOf(Kind::Error), std::vector<std::string>{kReadFailed});
}

}  // namespace
}  // namespace rvxmod::testing
