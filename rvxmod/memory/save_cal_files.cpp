/*
 * Runs the Save Cal Files form's commands against the memory module's calibration slots, where
 * grid row n is slot n. Saving asks for a file for each checked row, verifies and size-checks each
 * one, puts the chosen slots on the keep-erased list, erases the slots' block group so every other
 * block is written back, then writes each file into its slot. Retrieving copies each stored file
 * of a connected tool into a folder. Deleting puts every slot on the keep-erased list before the
 * same erase. Saving and deleting both finish by reloading the stored-file table and rebuilding
 * the grid from it.
 */
#include "rvxmod/memory/save_cal_files.h"

#include <filesystem>

#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "rvxmod/calibration/verify_cal_file.h"
#include "rvxmod/memory/cal_slots.h"
#include "rvxmod/memory/memory_messages.h"
#include "rvxmod/model/cal_date_text.h"
#include "rvxmod/model/tool_identity.h"
#include "rvxmod/model/tool_types.h"
#include "rvxmod/shell/sound_switches.h"
#include "rvxmod/shell/status_texts.h"

namespace rvxmod::memory {

namespace {

// Sound index passed straight to UserPort::playSound at the start of every command.
constexpr int kSoundClick = 0;
// The grid offers at least this many rows, even with fewer tools connected.
constexpr int kMinimumRows = 6;

// Looks up an English text in the SaveCalFiles context of the text catalogue.
std::string text(const char* english) {
    return rvx::trText("SaveCalFiles", english);
}

// A file chosen for a row, accepted for saving.
struct ChosenFile {
    // Grid row, and so the cal slot the file goes to.
    std::size_t row = 0;
    std::string path;
    // The file is read once, so the bytes that were checked are the bytes that get written.
    std::string contents;
};

// RTD tools get .tdat and every other type gets .dat, both in the open-file filter and in
// retrieved file names.
std::string extensionFor(const ToolObj& tool) {
    return tool.ToolType == kRTD ? ".tdat" : ".dat";
}

// Returns nothing when the person cancels the dialog.
std::optional<std::string> askFileFor(rvx::UserPort& user, const ToolObj& tool,
                                      const SaveCalsRow& row) {
    rvx::FileChoice choice;
    choice.title = text("Dat File for tool ") + tool.ToolName + " " + row.identity;
    choice.filters = {text("Cal Data files ") + "(*" + extensionFor(tool) + ")",
                      text("any files") + " (*.*)"};
    return user.chooseOpenFile(choice);
}

// Verification, the ownership question and the size limit; the size is checked before anything
// is erased, so a file that cannot be saved never costs the slot its present file.
bool accept(CalStorage& storage, const ToolObj& tool, const std::string& path,
            const std::string& contents) {
    rvx::UserPort& user = storage.user;
    if (!VerifyCalFile(path, user)) return false;
    // kLargestCalFile is the byte limit of one slot; a file even one byte over it is refused here,
    // not after the erase.
    if (contents.size() > kLargestCalFile) {
        user.showError(text("Cal file: ") + path +
                       text(" exceeds cal block size limit. Cannot save this file"));
        return false;
    }
    // Only the bare file name goes into the warning, e.g. C:\cal\RR00012.dat shows as RR00012.dat.
    const std::string fileName = std::filesystem::path(path).filename().string();
    // The file's identity line (code and five-digit serial) is compared with the tool's; a
    // mismatch only warns, and Yes keeps the file.
    if (ExtractCalDateAndSerial(contents).identity != toolIdentityText(tool) &&
        !user.askYesCancel(text("WARNING: The cal file ") + fileName +
                           text(" does not belong to the sensor you have selected to save this "
                                "dat file for. Use file anyway?"))) {
        return false;
    }
    return true;
}

std::vector<ChosenFile> chooseFiles(CalStorage& storage, const SaveCalsGrid& grid,
                                    const std::array<bool, kCalSlotCount>& checked) {
    // Works in two passes: every file dialog is shown first, and only then are the picked files
    // read and checked, so the sound and the verifying status come only once something has been
    // picked.
    std::vector<std::pair<std::size_t, std::string>> picked;
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
        // Unchecked rows and rows with no tool are skipped; the grid holds at most kCalSlotCount
        // rows, so checked[row] stays in range.
        if (!checked[row] || grid.rows[row].toolName.empty()) continue;
        // toolIndex points into the ToolChain the grid was filled from, so the grid must be
        // refilled whenever ToolChain changes.
        const ToolObj& tool =
            storage.toolString.ToolChain[static_cast<std::size_t>(grid.rows[row].toolIndex)];
        if (auto path = askFileFor(storage.user, tool, grid.rows[row])) {
            picked.emplace_back(row, *path);
        }
    }
    std::vector<ChosenFile> accepted;
    if (picked.empty()) return accepted;
    playSound(storage.user, SoundItem::SaveCalFilesBegins);
    storage.user.setStatus(statusText(StatusText::VerifyingCalFiles));
    for (const auto& [row, path] : picked) {
        const ToolObj& tool =
            storage.toolString.ToolChain[static_cast<std::size_t>(grid.rows[row].toolIndex)];
        const auto contents = rvx::readTextFile(path);
        // A file that cannot be read is reported and dropped; the other rows still go on.
        if (!contents) {
            storage.user.showError(contents.error().message);
            continue;
        }
        if (accept(storage, tool, path, *contents)) accepted.push_back({row, path, *contents});
    }
    return accepted;
}

rvx::Status saveOne(CalStorage& storage, const ChosenFile& chosen, const ToolObj& tool) {
    // The owner starts from the tool's serial, type and cal date; the date is then taken from the
    // file itself when it parses.
    CalSlotOwner owner{tool.SerialNumber, static_cast<std::int32_t>(tool.ToolType), tool.CalDate};
    if (const auto date = calDateOfText(ExtractCalDateAndSerial(chosen.contents).date)) {
        owner.calDate = *date;
    } else {
        // An unparseable date is reported, but the file is still saved under the tool's own cal
        // date.
        storage.user.showError(text("Invalid dat file! "));
    }
    // Views the text as raw bytes without copying, so chosen must outlive the write.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(chosen.contents.data()),
                          chosen.contents.size());
    // The row number is the slot number: row 2 is written to calSlotBlock(2).
    const int slot = static_cast<int>(chosen.row);
    if (const rvx::Status written = SaveCalFile(storage.link, storage.user, calSlotBlock(slot),
                                                calSlotLines(bytes.size()), owner, bytes);
        !written) {
        const std::string error = text("Error: ") + chosen.path + text(" not saved to memory");
        storage.user.showError(error);
        // Keeps the write's error kind but swaps its message for the one naming the file, which
        // has already been shown.
        return rvx::fail(written.error().kind, error);
    }
    return rvx::ok();
}

// Reads the slots back into the stored-file table and the grid; unreadable slots are reported.
rvx::Status refresh(CalStorage& storage, SaveCalsGrid& grid) {
    // The grid is rebuilt even when loading failed, from whatever the stored-file table then
    // holds.
    rvx::Status loaded = LoadCalsFromMemoryTool(storage.link, storage.toolString, storage.user);
    grid = fillSaveCalsGrid(storage.toolString);
    return loaded;
}

rvx::Status refused() {
    // A refusal carries no message, because the person has already answered or cancelled.
    return rvx::fail(rvx::ErrorKind::Refused, {});
}

bool isRefused(const rvx::Status& status) {
    // Only a failure can count as refused; an ok status never does.
    return !status && status.error().kind == rvx::ErrorKind::Refused;
}

// The six slots' group erased, the slots of the keep-erased list left erased. The person hears
// of a restore that failed (data lost) and of an erase refused (the reason, nothing erased).
rvx::Status eraseCalSlots(CalStorage& storage) {
    // The group starts at chip 0, sector 0, at the first slot's block; with EraseRestore::List
    // every block of the group not on keepErased is written back after the erase.
    rvx::Status erased = eraseBlockGroup(storage.link, storage.backup, {0, 0, calSlotBlock(0), 0},
                                         EraseRestore::List, storage.keepErased);
    // Other failures are left for the caller to report in its own words, so each failure reaches
    // the person once.
    if (!erased && (storage.backup.restoreFailed() || isRefused(erased)))
        storage.user.showError(erased.error().message);
    return erased;
}

}  // namespace

bool openSaveCalFiles(const ConnectedToolString& toolString, rvx::UserPort& user) {
    user.playSound(kSoundClick);
    // Only the memory-present flag is checked; the click sound plays either way.
    if (toolString.MemoryPresent) return true;
    user.showWarning(text("There is no memory module present, cannot save cal files."));
    return false;
}

SaveCalsGrid fillSaveCalsGrid(const ConnectedToolString& toolString) {
    SaveCalsGrid grid;
    // rowCount counts every tool, with or without a calibration: nine tools give nine rows, three
    // give six.
    grid.rowCount = std::max(kMinimumRows, toolString.ToolCount());
    for (std::size_t i = 0; i < toolString.ToolChain.size(); ++i) {
        const ToolObj& tool = toolString.ToolChain[i];
        // Only tools that need a calibration get a row, and only the first kCalSlotCount of them.
        // A chain of A (no cal), B and C gives rows B (toolIndex 1, slot 0) and C (toolIndex 2,
        // slot 1), so slots follow tool order.
        if (!tool.NeedsCal || grid.rows.size() == kCalSlotCount) continue;
        const CalFileStatus status = calFileStatusOf(tool, toolString);
        // calFileName starts empty; saveCalFiles fills it in after refilling the grid.
        grid.rows.push_back({tool.ToolName,
                             toolIdentityText(tool),
                             status,
                             calFileStatusText(status),
                             {},
                             static_cast<int>(i)});
    }
    return grid;
}

rvx::Status saveCalFiles(CalStorage& storage, SaveCalsGrid& grid,
                         const std::array<bool, kCalSlotCount>& checked) {
    rvx::UserPort& user = storage.user;
    user.playSound(kSoundClick);
    // Commands stay disabled while busy lives, that is until this function returns by any path.
    const rvx::CommandsDisabled busy(user);
    const std::vector<ChosenFile> files = chooseFiles(storage, grid, checked);
    // Covers every dialog cancelled and every file rejected alike. The status is Refused but
    // carries the warning text, since the warning was shown.
    if (files.empty()) {
        user.setStatus("");
        const std::string warning = text("You have not selected to save any cal files.");
        user.showWarning(warning);
        return rvx::fail(rvx::ErrorKind::Refused, warning);
    }
    // Only slots that get a new file are left erased; every other block is written back.
    storage.keepErased.clear();
    // The list was cleared just above, so slots left over from an earlier command are not erased
    // again.
    for (const ChosenFile& file : files)
        storage.keepErased.add(calSlotBlock(static_cast<int>(file.row)));
    // A failed erase stops before any write, so no file is written into a slot that still holds
    // old data.
    if (const rvx::Status erased = eraseCalSlots(storage); !erased) {
        user.setStatus("");
        const std::string error =
            text("Error clearing cal locations in memory. Could not save files.");
        user.showError(error);
        return rvx::fail(erased.error().kind, error);
    }
    user.setStatus(statusText(StatusText::SavingCalFiles));
    rvx::Status outcome = rvx::ok();
    std::vector<std::pair<std::size_t, std::string>> saved;
    // Each file is saved even after an earlier one failed; outcome keeps the last failure.
    for (const ChosenFile& file : files) {
        const ToolObj& tool =
            storage.toolString.ToolChain[static_cast<std::size_t>(grid.rows[file.row].toolIndex)];
        if (rvx::Status one = saveOne(storage, file, tool); !one) {
            outcome = std::move(one);
        } else {
            // Names are collected now and applied after refresh, because refresh rebuilds the grid
            // with empty names.
            saved.emplace_back(file.row, std::filesystem::path(file.path).filename().string());
        }
    }
    // A reload failure only replaces an ok outcome, so it never hides a save failure.
    if (rvx::Status reread = refresh(storage, grid); !reread && outcome)
        outcome = std::move(reread);
    for (const auto& [row, name] : saved) {
        // The refilled grid can hold fewer rows than before, so the row is checked first.
        if (row < grid.rows.size()) grid.rows[row].calFileName = name;
    }
    // The sound plays even when some files failed.
    playSound(user, SoundItem::CalFilesSaved);
    user.setStatus("");
    return outcome;
}

rvx::Status retrieveCals(CalStorage& storage) {
    rvx::UserPort& user = storage.user;
    user.playSound(kSoundClick);
    const rvx::CommandsDisabled busy(user);
    const TToolChain& tools = storage.toolString.ToolChain;
    // CalBlockIndex -1 means no stored file; when no tool has one, no dialog is shown.
    if (std::none_of(tools.begin(), tools.end(),
                     [](const ToolObj& tool) { return tool.CalBlockIndex != -1; })) {
        const std::string warning = text("There are no cal files on tool to retrieve");
        user.showWarning(warning);
        return rvx::fail(rvx::ErrorKind::Refused, warning);
    }
    rvx::FileChoice choice;
    choice.title = text("Select directory to create to save files to");
    choice.initialPath = text("Cal Files");
    choice.filters = {text("Cal Data files ") + "(*.dat)", text("any files") + " (*.*)"};
    // The save dialog only supplies the name of the folder to make.
    const auto chosen = user.chooseSaveFile(choice);
    if (!chosen) return refused();
    const std::filesystem::path folder(*chosen);
    std::error_code error;
    // create_directory returns false both for an existing folder and for an error, so is_directory
    // tells them apart. An existing folder needs a Yes before its files are overwritten.
    if (!std::filesystem::create_directory(folder, error)) {
        if (!std::filesystem::is_directory(folder)) {
            const std::string message = text("Unable to create directory ") + folder.string() +
                                        (error ? ": " + error.message() : std::string());
            user.showError(message);
            return rvx::fail(rvx::ErrorKind::Io, message);
        }
        if (!user.askYesNo(text("Directory already exists. Over write?"))) return refused();
    }
    user.setStatus(statusText(StatusText::RetrievingCalFiles));
    rvx::Status outcome = rvx::ok();
    for (const ToolObj& tool : tools) {
        // A tool is skipped unless it both needs a calibration and has a stored block.
        if (!tool.NeedsCal || tool.CalBlockIndex == -1) continue;
        // A tool named Gauge with code RR and serial 12 that is not RTD gives Gauge_RR00012.dat.
        const std::string name = tool.ToolName + "_" + toolIdentityText(tool) + extensionFor(tool);
        // A failed file is reported and the others are still made; outcome keeps the last failure.
        if (rvx::Status made = MakeCalFile(storage.link, tool.CalBlockIndex, folder / name);
            !made) {
            user.showError(made.error().message);
            outcome = std::move(made);
        }
    }
    user.setStatus("");
    return outcome;
}

rvx::Status deleteAllCals(CalStorage& storage, SaveCalsGrid& grid) {
    rvx::UserPort& user = storage.user;
    user.playSound(kSoundClick);
    const rvx::CommandsDisabled busy(user);
    if (!user.askYesCancel(text(
            "You are about to erase all cal files on tool. Are you sure you want to proceed?"))) {
        return refused();
    }
    user.setStatus(statusText(StatusText::DeletingCalFiles));
    storage.keepErased.clear();
    // Every slot is on the list, so no slot's old file is written back, while the group's other
    // blocks are.
    for (int slot = 0; slot < kCalSlotCount; ++slot) storage.keepErased.add(calSlotBlock(slot));
    rvx::Status outcome = eraseCalSlots(storage);
    // eraseCalSlots has already shown restore-failed and refused errors. Any other failure is
    // shown here as a communications error, keeping its kind.
    if (!outcome && !storage.backup.restoreFailed() && !isRefused(outcome)) {
        outcome = rvx::fail(outcome.error().kind, communicationsError());
        user.showError(outcome.error().message);
    }
    // The grid is reloaded even after a failed erase, so it shows what the slots hold now.
    if (rvx::Status reread = refresh(storage, grid); !reread && outcome)
        outcome = std::move(reread);
    user.setStatus("");
    return outcome;
}

}  // namespace rvxmod::memory
