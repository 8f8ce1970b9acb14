#include "rvxmod/memory/format_tool.h"

#include <optional>

#include "common/text_catalogue.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/memory/cal_slots.h"
#include "rvxmod/model/memory_geometry.h"
#include "rvxmod/shell/status_texts.h"

namespace rvxmod::memory {

namespace {

constexpr int kSoundClick = 0;
constexpr link::Millis kSectorStep{950};

std::string text(const char* english) {
    return rvx::trText("Format", english);
}

// Waits for the progress frame of the sector the tool is formatting; false when the sector bar
// filled without it. Frames are counted rather than flagged, so a tool that formats faster than
// the bar moves is never a sector behind.
bool followSector(link::ToolLink& link, int framesBefore, const FormatView& view) {
    link::Receiver& receiver = link.receiver();
    for (int bar = 0;; ++bar) {
        if (receiver.frameCount() > framesBefore) {
            receiver.takeFrameReceived();
            if (view.sectorProgress) view.sectorProgress(kSectorBarMaximum, kSectorBarMaximum);
            return true;
        }
        if (bar >= kSectorBarMaximum) return false;
        if (view.sectorProgress) view.sectorProgress(bar, kSectorBarMaximum);
        receiver.clearResponse();
        // Only a wait: the frame count says whether the sector's frame came.
        (void)link.waitForAnswer(kSectorStep);
    }
}

struct SectorPlace {
    int chip = 0;
    int sector = 0;
};

// A sector whose frame never came: the tool may have stopped formatting, so the format cannot
// be called done.
rvx::Error progressLost(const SectorPlace& place) {
    return rvx::fail(rvx::ErrorKind::Timeout,
                     text("The tool stopped reporting its progress at chip ") +
                         std::to_string(place.chip) + text(", sector ") +
                         std::to_string(place.sector) +
                         text(". The format may not be complete: check the connection and format "
                              "the tool again."));
}

}  // namespace

bool confirmFormat(const ConnectedToolString& toolString, rvx::UserPort& user) {
    user.playSound(kSoundClick);
    if (!toolString.MemoryPresent) {
        user.showWarning(text("There is no memory module present, cannot format."));
        return false;
    }
    return user.askYesCancel(
        text("You are about to erase the entire memory of the tool, including cal files and all "
             "jobs. Are you sure you want to format this tool?"));
}

rvx::Status startFormat(link::ToolLink& link, ConnectedToolString& toolString,
                        BadBlockMap& badBlocks, rvx::UserPort& user, const FormatView& view,
                        const FormatHooks& hooks) {
    user.playSound(kSoundClick);
    const rvx::CommandsDisabled busy(user);
    link::Receiver& receiver = link.receiver();
    receiver.setMode(link::ReceiveMode::Stream);
    if (const rvx::Status acknowledged = link::Send_Format(link); !acknowledged) {
        receiver.setMode(link::ReceiveMode::Ordinary);
        const std::string error = text("No response from tool, aborting format.");
        user.showError(error);
        return rvx::fail(acknowledged.error().kind, error);
    }
    user.setStatus(statusText(StatusText::Formatting));
    const auto& chips = toolString.Memory.Chips;
    int sectors = 0;
    for (const ChipInfo& chip : chips) sectors += std::max(chip.sectors, 0);
    int done = 0;
    std::optional<SectorPlace> silent;
    user.setProgress(0, sectors);
    for (int chip = 0; chip < geometry::kMaxChips; ++chip) {
        for (int sector = 0; sector < chips[static_cast<std::size_t>(chip)].sectors; ++sector) {
            if (view.nowFormatting) view.nowFormatting(chip, sector);
            if (!followSector(link, done, view) && !silent) silent = SectorPlace{chip, sector};
            user.setProgress(++done, sectors);
        }
    }
    receiver.setMode(link::ReceiveMode::Ordinary);
    if (const rvx::Status table = getBBT(link, toolString.Memory, badBlocks); !table) {
        user.showError(table.error().message);
    }
    // Each unreadable slot has been reported.
    (void)LoadCalsFromMemoryTool(link, toolString, user);
    if (hooks.readProgramBack) hooks.readProgramBack();
    user.setStatus("");
    if (silent) {
        const rvx::Error lost = progressLost(*silent);
        user.showError(lost.message);
        return lost;
    }
    return rvx::ok();
}

}  // namespace rvxmod::memory
