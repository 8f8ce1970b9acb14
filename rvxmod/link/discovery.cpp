/*
 * Asks the tool string who is there and fills the shared ConnectedToolString from the answers,
 * reporting every failure to the user port before returning it. connectToSeries runs the full
 * sequence in a fixed order: clear the model, identify the tools as 3-byte records, build one
 * ToolObj per record, read tool and data lengths, move the memory module out of the chain into its
 * own record, read calibration and firmware dates, then total the live-sample size and run the
 * grid hook. The refresh methods re-read serials or lengths into a model that is already built.
 * Each request goes through withAttempts with up to three sends.
 */
#include "rvxmod/link/discovery.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod::link {

namespace {

// Each discovery request is sent at most this many times before its failure is reported.
constexpr int kAttempts = 3;
constexpr Millis kPauseBetweenAttempts{500};
constexpr Millis kNoPause{0};
constexpr std::size_t kIdentityBytes = 3;  // type, serial high, serial low

std::string identificationError() {
    return rvx::trText("ToolDiscovery", "Error: Invalid tool response - Tool ID and Serial Number");
}

std::string lengthError() {
    return rvx::trText("ToolDiscovery", "Error: Invalid tool response - Tool Length");
}

// Big-endian 16-bit word from two bytes; for example 0x12, 0x34 gives 4660. The caller must keep
// offset + 1 inside the span.
std::int32_t wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return bytes[offset] * 256 + bytes[offset + 1];
}

// One length byte per tool in order; tools beyond the answer keep their length.
void assignLengths(TToolChain& chain, std::span<const std::uint8_t> lengths) {
    // Bounded by both sizes, so surplus answer bytes are ignored and a short answer leaves the
    // later tools untouched.
    for (std::size_t i = 0; i < std::min(chain.size(), lengths.size()); ++i) {
        chain[i].ToolLength = lengths[i];
    }
}

}  // namespace

// A cause that succeeded means the answer arrived but had the wrong shape, so the failure is of
// kind Data. Otherwise the line's own kind, such as Timeout, is kept.
rvx::Error ToolStringDiscovery::reported(const rvx::Status& cause, const std::string& text) {
    user_.showError(text);
    return rvx::fail(cause ? rvx::ErrorKind::Data : cause.error().kind, text);
}

rvx::Status ToolStringDiscovery::identify(Millis pauseBetweenAttempts) {
    const rvx::Status answered =
        withAttempts(link_, kAttempts, pauseBetweenAttempts, send_GetToolIDSerialNumber);
    // Each tool takes three bytes, so 7 bytes are refused while 6 bytes give two tools. The
    // byte-count check also guarantees that the reads at offset + 1 and offset + 2 stay in range.
    if (!answered || link_.receiver().payload().size() % kIdentityBytes != 0) {
        return reported(answered, identificationError());
    }
    return rvx::ok();
}

rvx::Status ToolStringDiscovery::connectToSeries(bool quickConnectChecked) {
    // The model is cleared before the request, so a failed identification leaves an empty chain
    // with both flags false.
    toolString_.ToolChain.clear();
    toolString_.QuickConnect = false;
    toolString_.MemoryPresent = false;
    if (auto identified = identify(kPauseBetweenAttempts); !identified) return identified;

    // The span views the receiver's buffer, so this loop must finish before the next request
    // overwrites it.
    const auto identities = link_.receiver().payload();
    for (std::size_t offset = 0; offset < identities.size(); offset += kIdentityBytes) {
        ToolObj tool;
        tool.ToolType = identities[offset];
        tool.SerialNumber = wordAt(identities, offset + 1);
        tool.ToolName = GetToolName(tool.ToolType);
        tool.ToolCode = toolTypeCode(tool.ToolType);
        tool.NeedsCal = toolTypeInfo(tool.ToolType).needsCalConnected;
        tool.CalBlockIndex = -1;
        if (tool.ToolType == kMemory) {
            toolString_.MemoryPresent = true;
            // QuickConnect follows the checkbox only when a memory module is in the string;
            // otherwise it stays false.
            toolString_.QuickConnect = quickConnectChecked;
        }
        toolString_.ToolChain.push_back(tool);
    }
    // Lengths must be read while the memory module is still in the chain, in identity order,
    // because separateMemoryModule copies the module's length from its chain entry.
    readToolLengths();
    readDataLengths();
    // From here on the chain holds only the tools that are not memory, so the dates and the sample
    // size below never include the module.
    separateMemoryModule();
    // Their errors have been shown; the sequence goes on without the dates.
    (void)GetToolCalDates();
    (void)GetToolFWDates();

    // Counted afresh, so a second discovery within one connect does not add the tools twice.
    toolString_.BytesPerLiveSample = 0;
    for (const ToolObj& tool : toolString_.ToolChain) {
        // Each tool adds its data length plus one byte, which equals its size byte; for example
        // data lengths 4 and 6 give 5 + 7 = 12.
        toolString_.BytesPerLiveSample += tool.DataLength + 1;
    }
    return hooks_.updateToolInfoGrids ? hooks_.updateToolInfoGrids() : rvx::ok();
}

// On failure the error is shown and the lengths keep their previous values; the sequence goes on.
void ToolStringDiscovery::readToolLengths() {
    if (const auto answered =
            withAttempts(link_, kAttempts, kPauseBetweenAttempts, send_GetToolLength);
        !answered) {
        (void)reported(answered, lengthError());
        return;
    }
    assignLengths(toolString_.ToolChain, link_.receiver().payload());
}

void ToolStringDiscovery::readDataLengths() {
    if (const auto answered =
            withAttempts(link_, kAttempts, kPauseBetweenAttempts, send_GetDataLength);
        !answered) {
        (void)reported(answered, rvx::trText("ToolDiscovery",
                                             "Error: Invalid tool response - Tool Data Length"));
        return;
    }
    const auto sizes = link_.receiver().payload();
    auto& chain = toolString_.ToolChain;
    for (std::size_t i = 0; i < std::min(chain.size(), sizes.size()); ++i) {
        // The memory entry is skipped, so its DataLength is left as it was. For the other tools a
        // size byte of 9 gives DataLength 8.
        if (chain[i].ToolType != kMemory) chain[i].DataLength = sizes[i] - 1;
    }
}

void ToolStringDiscovery::separateMemoryModule() {
    MemoryObj& memory = toolString_.Memory;
    // The record is reset even when no module is present, so an earlier connect's module cannot
    // linger.
    resetMemoryTool(memory);
    if (!toolString_.MemoryPresent) return;
    auto& chain = toolString_.ToolChain;
    // MemoryPresent is set only alongside pushing a memory entry, so the search finds one; only
    // the first such entry is moved out.
    const auto module = std::find_if(chain.begin(), chain.end(),
                                     [](const ToolObj& tool) { return tool.ToolType == kMemory; });
    memory.Type = static_cast<std::int32_t>(module->ToolType);
    memory.SerialNumber = module->SerialNumber;
    memory.ToolLength = module->ToolLength;
    memory.Name = module->ToolName;
    memory.Code = toolTypeCode(kMemory);
    chain.erase(module);
    // Runs after the module has left the chain, so the hook sees the memory record already filled.
    if (hooks_.loadCalsFromMemoryTool) hooks_.loadCalsFromMemoryTool();
}

// One routine serves both date kinds: the member pointer chooses whether each word lands in
// CalDate or FirmwareDate.
rvx::Status ToolStringDiscovery::readDateWords(rvx::Status (*send)(ToolLink&), Millis pause,
                                               const std::string& errorText,
                                               std::int32_t ToolObj::*field) {
    const rvx::Status answered = withAttempts(link_, kAttempts, pause, send);
    const auto words = link_.receiver().payload();
    // When no answer was accepted, payload() is empty, so reading it first is harmless. An answer
    // with an odd byte count is refused with kind Data.
    if (!answered || words.size() % 2 != 0) return reported(answered, errorText);
    auto& chain = toolString_.ToolChain;
    // Word j goes to tool j of the chain as it stands after separation; tools without a word keep
    // their old date.
    for (std::size_t j = 0; j < std::min(chain.size(), words.size() / 2); ++j) {
        chain[j].*field = wordAt(words, 2 * j);
    }
    return rvx::ok();
}

rvx::Status ToolStringDiscovery::GetToolCalDates() {
    return readDateWords(
        send_GetToolCalDate, kPauseBetweenAttempts,
        rvx::trText("ToolDiscovery", "Error: Invalid tool response - Tool Calibration Date"),
        &ToolObj::CalDate);
}

rvx::Status ToolStringDiscovery::GetToolFWDates() {
    // No pause between the three attempts, unlike the calibration dates.
    return readDateWords(
        send_GetToolFWDate, kNoPause,
        rvx::trText("ToolDiscovery", "Error: Invalid tool response - Tool FW Date"),
        &ToolObj::FirmwareDate);
}

rvx::Status ToolStringDiscovery::refreshTCSerials() {
    if (auto identified = identify(kPauseBetweenAttempts); !identified) return identified;
    const auto identities = link_.receiver().payload();
    // Serials of non-memory tools are assigned in answer order to the existing chain; extra
    // identities are dropped once the chain runs out.
    auto nextTool = toolString_.ToolChain.begin();
    for (std::size_t offset = 0; offset < identities.size(); offset += kIdentityBytes) {
        const std::int32_t serial = wordAt(identities, offset + 1);
        if (identities[offset] == kMemory) {
            toolString_.Memory.SerialNumber = serial;
        } else if (nextTool != toolString_.ToolChain.end()) {
            (nextTool++)->SerialNumber = serial;
        }
    }
    return rvx::ok();
}

rvx::Status ToolStringDiscovery::refreshTCToolLengths() {
    // Sent without pauses between attempts.
    if (const auto answered = withAttempts(link_, kAttempts, kNoPause, send_GetToolLength);
        !answered) {
        return reported(answered, lengthError());
    }
    auto lengths = link_.receiver().payload();
    // When a module is present, the first length byte is taken as the module's, and the rest line
    // up with the chain.
    if (toolString_.MemoryPresent && !lengths.empty()) {
        toolString_.Memory.ToolLength = lengths.front();
        lengths = lengths.subspan(1);
    }
    assignLengths(toolString_.ToolChain, lengths);
    return rvx::ok();
}

}  // namespace rvxmod::link
