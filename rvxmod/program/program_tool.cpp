#include "rvxmod/program/program_tool.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/memory/block_group.h"
#include "rvxmod/memory/memory_map.h"
#include "rvxmod/program/block_zero_write.h"
#include "rvxmod/program/program_area.h"
#include "rvxmod/program/program_validation.h"
#include "rvxmod/shell/sound_switches.h"
#include "rvxmod/shell/status_texts.h"

namespace rvxmod::program {

namespace {

constexpr link::MemoryAddress kBlockZero{0, 0, memory::kTableBlock, 0};

bool memoryPresent(const ConnectedToolString& toolString, rvx::UserPort& user) {
    if (toolString.MemoryPresent) return true;
    user.showWarning(
        rvx::trText("ToolInfo", "There is no memory module present, cannot perform this action."));
    return false;
}

std::string readFailedText() {
    return rvx::trText("Memory", "Read failed, reset tool and check communications");
}

std::string dataLostText() {
    return rvx::trText("Memory", "Error while erasing - Some data may have been lost.");
}

// The status text of a long operation, cleared on every way out.
class StatusShown {
public:
    StatusShown(rvx::UserPort& user, const std::string& text) : user_(user) {
        user_.setStatus(text);
    }
    ~StatusShown() { user_.setStatus(""); }
    StatusShown(const StatusShown&) = delete;
    StatusShown& operator=(const StatusShown&) = delete;

private:
    rvx::UserPort& user_;
};

ProgramGrid gridOfBlock(const memory::Block& block) {
    return gridOfEntries(programEntriesIn(block));
}

// After an erase that failed, block 0 may or may not be erased: whatever of its old lines is
// missing is written back, so the bad-block table survives either way. With the whole group as
// it was, its copy on disk may go.
void putBlockZeroBack(link::ToolLink& link, const memory::Block& before,
                      memory::BlockGroupBackup& backup, rvx::UserPort& user) {
    const memory::Block erased(geometry::kBlockSize, memory::kErasedByte);
    const auto holds = memory::readBlockTwice(link, kBlockZero);
    const BlockZeroCheck check =
        writeBlockZero(link, before, memory::kLinesPerBlock - 1, holds ? *holds : erased);
    if (!check.written()) {
        user.showError(dataLostText());
    } else if (!backup.restoreFailed()) {
        if (const rvx::Status released = backup.releaseSavedCopy(); !released)
            user.showError(released.error().message);
    }
}

// Tells the person what the check found; true when block 0 holds the image.
bool reportWrite(const BlockZeroCheck& check, rvx::UserPort& user) {
    if (check.written()) return true;
    if (!check.holds) {
        user.showError(readFailedText());
    } else if (check.tableHurt()) {
        user.showError(dataLostText());
    } else {
        user.showError(
            rvx::trText("Program",
                        "The program could not be written completely. Check communications and "
                        "program the tool again."));
    }
    return false;
}

}  // namespace

bool ButtonProgramToolClick(link::ToolLink& link, const ConnectedToolString& toolString,
                            memory::MemoryBuffers& buffers, ProgramGrid& grid,
                            rvx::UserPort& user) {
    playSound(user, SoundItem::Click);
    if (!memoryPresent(toolString, user)) return false;
    if (const rvx::Status valid = validateProgram(grid); !valid) {
        user.showError(valid.error().message);
        return false;
    }
    ProgramGrid planned = grid;
    const auto plan = planProgram(planned);
    if (!plan) {
        user.showError(plan.error().message);
        return false;
    }

    const rvx::CommandsDisabled busy(user);
    const StatusShown status(user, statusText(StatusText::Programming));
    playSound(user, SoundItem::ProgrammingBegins);
    std::vector<std::uint8_t> before;
    if (!memory::BackupBlock(link, before)) {
        user.showError(readFailedText());
        return false;
    }
    if (const rvx::Status erased =
            memory::eraseBlockGroup(link, buffers.backup, kBlockZero, memory::EraseRestore::Others,
                                    {}, memory::SavedCopy::UntilReleased);
        !erased) {
        // Refused before anything was erased: the reason is all there is to say.
        if (erased.error().kind == rvx::ErrorKind::Refused) {
            user.showError(erased.error().message);
            return false;
        }
        // Blocks 1..7 that could not be written back are lost unless the person hears of it.
        if (buffers.backup.restoreFailed()) user.showError(erased.error().message);
        // Without the whole group backed up the erase was never sent and block 0 is untouched.
        if (buffers.backup.blocksHeld() == memory::kEraseGroupBlocks) {
            putBlockZeroBack(link, before, buffers.backup, user);
        }
        user.showError(rvx::trText("Program",
                                   "Erase failed, possible low battery, bad tool communications, "
                                   "or bad memory block"));
        return false;
    }
    grid = planned;
    if (plan->slowestRateUsed) {
        user.showWarning(
            rvx::trText("Program", "The slowest allowable sample rate is 1.82 hours per sample"));
    }

    const memory::Block erased(geometry::kBlockSize, memory::kErasedByte);
    const BlockZeroCheck check =
        writeBlockZero(link, programBlockImage(before, *plan), lastProgramLine(*plan), erased);
    grid = check.holds ? gridOfBlock(*check.holds) : ProgramGrid{};
    if (!reportWrite(check, user)) return false;
    // Block 0 holds the table and the new program: the copy of the old one may go.
    if (const rvx::Status released = buffers.backup.releaseSavedCopy(); !released) {
        user.showError(released.error().message);
    }
    playSound(user, SoundItem::ProgrammingEnded);
    return true;
}

std::optional<ProgramGrid> UpdateProgramGrid(link::ToolLink& link) {
    const auto block = memory::readBlockTwice(link, kBlockZero);
    if (!block) return std::nullopt;
    return gridOfBlock(*block);
}

std::optional<ProgramGrid> ButtonReadProgramClick(link::ToolLink& link,
                                                  const ConnectedToolString& toolString,
                                                  rvx::UserPort& user) {
    playSound(user, SoundItem::Click);
    if (!memoryPresent(toolString, user)) return std::nullopt;
    const rvx::CommandsDisabled busy(user);
    auto grid = UpdateProgramGrid(link);
    if (!grid) user.showError(readFailedText());
    return grid;
}

}  // namespace rvxmod::program
