/*
 * Fills the Serial Number and Tool Length grid and writes the edited values back to the tools.
 * Saving runs in order: serial numbers are parsed and sent, and the tools' serials are read back.
 * Only then are the lengths parsed, sent and read back. In every case, each tool's calibration
 * slot is looked up again, since findStoredCalFile is keyed by tool type and serial number.
 */
#include "rvxmod/identity/serial_length_form.h"

#include <algorithm>

#include "common/number_parse.h"
#include "common/text_catalogue.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/link/discovery.h"
#include "rvxmod/model/tool_identity.h"

namespace rvxmod::identity {

namespace {

constexpr int kSoundClick = 0;

// With a memory module and more than 4 tools, the memory row adds one, so 5 tools give 6 rows.
// Otherwise there are at least 5 rows: 3 tools give 5, and 7 tools give 7.
int rowCountFor(const ConnectedToolString& toolString) {
    const int tools = toolString.ToolCount();
    if (tools > 4 && toolString.MemoryPresent) return tools + 1;
    return tools < 6 ? 5 : tools;
}

// The rows the tools take, as numbers; none when a cell does not hold a valid number.
std::optional<std::vector<link::IdentityRow>> identityRows(const std::vector<SerialLengthRow>& rows,
                                                           std::size_t used, bool lengths) {
    std::vector<link::IdentityRow> identities;
    // Only the first used rows, one per tool plus the memory module, are read. Blank grid rows
    // past them are ignored.
    for (std::size_t i = 0; i < std::min(used, rows.size()); ++i) {
        link::IdentityRow identity{rows[i].name, 0, 0};
        // A nameless row stays in place with zeros, so the sender can pad its slot.
        if (!identity.name.empty()) {
            const auto serial = rvx::parseInteger<std::int64_t>(rows[i].serialNumber);
            const auto length = rvx::parseInteger<std::uint8_t>(rows[i].toolLength);
            // One invalid cell rejects the whole list. Lengths must fit in one byte, and on the
            // serial pass they are not checked at all.
            if (!serial || *serial < 0 || (lengths && !length)) return std::nullopt;
            identity.serialNumber = *serial;
            identity.toolLength = lengths ? *length : 0;
        }
        identities.push_back(identity);
    }
    return identities;
}

// Each tool's calibration slot in the memory module's stored-file table, or -1.
void relinkCalBlocks(ConnectedToolString& toolString) {
    for (ToolObj& tool : toolString.ToolChain) {
        const StoredCalFile* file =
            findStoredCalFile(toolString.Memory, tool.ToolType, tool.SerialNumber);
        tool.CalBlockIndex = file == nullptr ? -1 : file->block;
    }
}

}  // namespace

SerialLengthGrid serialLengthGrid(const ConnectedToolString& toolString) {
    SerialLengthGrid grid;
    if (toolString.MemoryPresent) {
        const MemoryObj& memory = toolString.Memory;
        grid.rows.push_back({memory.Name, memory.Code, fiveDigitSerial(memory.SerialNumber),
                             std::to_string(memory.ToolLength)});
    }
    for (const ToolObj& tool : toolString.ToolChain) {
        grid.rows.push_back({tool.ToolName, tool.ToolCode, fiveDigitSerial(tool.SerialNumber),
                             std::to_string(tool.ToolLength)});
    }
    grid.rowCount = std::max(rowCountFor(toolString), static_cast<int>(grid.rows.size()));
    return grid;
}

std::optional<SerialLengthGrid> openSerialLengthForm(const ConnectedToolString& toolString,
                                                     rvx::UserPort& user) {
    user.playSound(kSoundClick);
    if (!toolString.MemoryPresent && toolString.ToolChain.empty()) {
        user.showWarning(rvx::trText(
            "SerialLengthForm",
            "There are no tools connected. Cannot save Serial Numbers or Tool Lengths."));
        return std::nullopt;
    }
    return serialLengthGrid(toolString);
}

bool saveSerialNumbersAndLengths(link::ToolLink& link, ConnectedToolString& toolString,
                                 rvx::UserPort& user, const std::vector<SerialLengthRow>& rows) {
    user.playSound(kSoundClick);
    const rvx::CommandsDisabled busy(user);
    // The memory module row, when present, comes first in rows, so it is counted here too.
    const std::size_t used = toolString.ToolChain.size() + (toolString.MemoryPresent ? 1 : 0);
    link::ToolStringDiscovery discovery(link, toolString, user);

    const auto serials = identityRows(rows, used, false);
    bool serialsSaved = false;
    if (serials) {
        const rvx::Status sent = link::send_SetSerialNumber(link, *serials);
        // A refused serial shows its own reason first. The generic serial error below is then
        // shown as well.
        if (!sent && sent.error().kind == rvx::ErrorKind::Refused) {
            user.showError(sent.error().message);
        }
        serialsSaved = sent.ok();
    }
    bool lengthsSaved = false;
    // Serials are read back before lengths are parsed. Lengths are skipped entirely when the
    // serials failed.
    if (serialsSaved) {
        (void)discovery.refreshTCSerials();
        const auto lengths = identityRows(rows, used, true);
        lengthsSaved = lengths && link::send_SetToolLength(link, *lengths, toolString);
        if (lengthsSaved) {
            (void)discovery.refreshTCToolLengths();
        } else {
            user.showError(rvx::trText("SerialLengthForm", "Error saving Tool Length."));
        }
    } else {
        user.showError(rvx::trText("SerialLengthForm", "Error saving Tool Serial Number."));
    }
    relinkCalBlocks(toolString);
    return serialsSaved && lengthsSaved;
}

}  // namespace rvxmod::identity
