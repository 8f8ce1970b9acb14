/*
 * Encodes each tool command's request and sends it through link.exchange, with a time-out chosen
 * per command. Memory requests carry four address bytes, and the set-identity and set-date
 * commands send their rows last row first. ReadLine and ReadBlock copy the answer into the link's
 * line buffer and then clear the receiver's response, so the next exchange starts empty.
 */
#include "rvxmod/link/commands.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/model/memory_geometry.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod::link {

namespace {

constexpr Millis kIdentificationTimeout{2000};
constexpr Millis kCommandTimeout{1000};
constexpr Millis kLiveDataTimeout{500};
constexpr Millis kEraseTimeout{1500};
constexpr Millis kMemorySizeTimeout{4000};
constexpr Millis kBlockReadTimeoutAtUserRate{3000};
constexpr Millis kFormatPause{100};
constexpr std::int64_t kLargestSerialNumber = 65535;
constexpr std::uint8_t kSetLineFill = 0xAA;
constexpr int kBitsPerByteOnLine = 10;  // start bit, 8 data bits, stop bit

rvx::Status ask(ToolLink& link, std::uint8_t code, Millis timeout) {
    return link.exchange(code, {}, timeout);
}

// Writes the low 16 bits, high byte first: 300 becomes 0x01, 0x2C.
void appendWord(std::vector<std::uint8_t>& payload, std::int64_t value) {
    payload.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    payload.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The set commands take the last row first; rows without a name leave zeros at the front.
template <class Encode>
std::vector<std::uint8_t> lastRowFirst(std::span<const IdentityRow> rows, std::size_t bytesPerRow,
                                       Encode encode) {
    // If encode appends bytesPerRow bytes, the payload holds rows times bytesPerRow bytes: one
    // zero group per nameless row, then the named rows in reverse. For rows A, nameless, B with
    // two bytes each, the payload is two zeros, then B, then A.
    const auto named = std::count_if(rows.begin(), rows.end(),
                                     [](const IdentityRow& row) { return !row.name.empty(); });
    std::vector<std::uint8_t> payload((rows.size() - static_cast<std::size_t>(named)) * bytesPerRow,
                                      0);
    std::for_each(rows.rbegin(), rows.rend(), [&](const IdentityRow& row) {
        if (!row.name.empty()) encode(payload, row);
    });
    return payload;
}

}  // namespace

std::array<std::uint8_t, 4> addressBytes(const MemoryAddress& address) {
    // The chip is sent as a one-hot select byte: chip 3 is sent as 0x08.
    return {static_cast<std::uint8_t>(1U << address.chip),
            static_cast<std::uint8_t>(address.sector), static_cast<std::uint8_t>(address.block),
            static_cast<std::uint8_t>(address.line)};
}

Millis blockReadTimeout(int baud) {
    // A rate of zero or less stands for the user rate, where the fixed 3000 ms is used.
    if (baud <= 0) return kBlockReadTimeoutAtUserRate;
    // Twice the time the answer needs on the line leaves room for the tool's own reading time.
    const auto transferMs =
        static_cast<std::int64_t>(kBlockAnswerSize) * kBitsPerByteOnLine * 1000 / baud;
    return std::max(kBlockReadTimeoutAtUserRate, Millis{2 * transferMs});
}

rvx::Status send_GetToolIDSerialNumber(ToolLink& link) {
    return ask(link, kGetToolIDSerialNumber, kIdentificationTimeout);
}

rvx::Status send_SetSerialNumber(ToolLink& link, std::span<const IdentityRow> rows) {
    // This check runs before anything is encoded, so a refused list sends nothing. Nameless rows
    // are exempt because they go out as zeros.
    const bool tooLarge = std::any_of(rows.begin(), rows.end(), [](const IdentityRow& row) {
        return !row.name.empty() && row.serialNumber > kLargestSerialNumber;
    });
    if (tooLarge) {
        return rvx::fail(rvx::ErrorKind::Refused,
                         rvx::trText("Link", "Serial Number can not be greater than 65,535"));
    }
    const auto payload = lastRowFirst(
        rows, 2, [](auto& bytes, const IdentityRow& row) { appendWord(bytes, row.serialNumber); });
    return link.exchange(kSetSerialNumber, payload, kCommandTimeout);
}

rvx::Status send_GetToolLength(ToolLink& link) {
    return ask(link, kGetToolLength, kCommandTimeout);
}

rvx::Status send_SetToolLength(ToolLink& link, std::span<const IdentityRow> rows,
                               ConnectedToolString& toolString) {
    // A row named like the memory type sets the module's length. Other rows map to ToolChain by
    // their position after the memory row, and rows past the end of the chain are dropped.
    const std::string memoryName = toolTypeName(kMemory);
    const std::size_t firstToolRow = toolString.MemoryPresent ? 1 : 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].name.empty()) continue;
        if (rows[row].name == memoryName) {
            toolString.Memory.ToolLength = rows[row].toolLength;
        } else if (row >= firstToolRow && row - firstToolRow < toolString.ToolChain.size()) {
            toolString.ToolChain[row - firstToolRow].ToolLength = rows[row].toolLength;
        }
    }
    const auto payload = lastRowFirst(rows, 1, [](auto& bytes, const IdentityRow& row) {
        // One byte per row; the cast keeps only the low 8 bits of toolLength.
        bytes.push_back(static_cast<std::uint8_t>(row.toolLength));
    });
    return link.exchange(kSetToolLength, payload, kCommandTimeout);
}

rvx::Status send_GetDataLength(ToolLink& link) {
    return ask(link, kGetDataLength, kCommandTimeout);
}

rvx::Status send_GetData(ToolLink& link) {
    return ask(link, kGetData, kLiveDataTimeout);
}

rvx::Status send_Connect2Tool(ToolLink& link) {
    return ask(link, kConnect2Tool, kCommandTimeout);
}

rvx::Status send_EraseBlocks(ToolLink& link, const MemoryAddress& address) {
    const MemoryAddress group{address.chip, address.sector, address.block - address.block % 8, 0};
    return link.exchange(kEraseBlocks, addressBytes(group), kEraseTimeout);
}

rvx::Status ReadLine(ToolLink& link, const MemoryAddress& address) {
    rvx::Status answered = link.exchange(kReadLine, addressBytes(address), kCommandTimeout);
    auto& lines = link.lineBuffer();
    const auto payload = link.receiver().payload();
    // A short answer is treated like no answer for the buffer. All kLineSize bytes become 0, so
    // stale data from an earlier line never remains.
    const bool complete = answered && payload.size() >= geometry::kLineSize;
    for (std::size_t i = 0; i < geometry::kLineSize; ++i) lines[i] = complete ? payload[i] : 0;
    link.receiver().clearResponse();
    // A failed exchange keeps its own error. Only a successful but short answer is turned into a
    // Data error.
    if (answered && !complete) {
        answered = rvx::fail(rvx::ErrorKind::Data, rvx::trText("Link", "The line read was short."));
    }
    return answered;
}

rvx::Status send_SetLine(ToolLink& link, const MemoryAddress& address) {
    std::vector<std::uint8_t> payload;
    const auto addressPart = addressBytes(address);
    payload.insert(payload.end(), addressPart.begin(), addressPart.end());
    payload.insert(payload.end(), link.lineWriteBuffer().begin(), link.lineWriteBuffer().end());
    return link.exchange(kSetLine, payload, kCommandTimeout, kSetLineFill);
}

rvx::Status ReadBlock(ToolLink& link, const MemoryAddress& address) {
    Receiver& receiver = link.receiver();
    // The receiver must be in block mode before the request goes out. It is put back in ordinary
    // mode whatever the outcome.
    receiver.setMode(ReceiveMode::BlockRead);
    const MemoryAddress block{address.chip, address.sector, address.block, 0};
    rvx::Status answered =
        link.exchange(kReadBlock, addressBytes(block), blockReadTimeout(link.port().baud()));
    // The data is copied even when the exchange failed, so the buffer then holds whatever the
    // receiver has.
    std::copy(receiver.blockData().begin(), receiver.blockData().end(), link.lineBuffer().begin());
    receiver.clearResponse();
    receiver.setMode(ReceiveMode::Ordinary);
    return answered;
}

rvx::Status Send_Format(ToolLink& link) {
    link.clock().sleepFor(kFormatPause);
    return ask(link, kFormat, kCommandTimeout);
}

rvx::Status send_getMemorySize(ToolLink& link) {
    return ask(link, kGetMemorySize, kMemorySizeTimeout);
}

rvx::Status send_GetToolCalDate(ToolLink& link) {
    return ask(link, kGetToolCalDate, kCommandTimeout);
}

rvx::Status send_setToolCalDate(ToolLink& link, std::span<const std::int32_t> dates) {
    std::vector<std::uint8_t> payload;
    // Dates are reversed like the identity rows, two bytes each, so the last tool's date comes
    // first.
    std::for_each(dates.rbegin(), dates.rend(),
                  [&](std::int32_t date) { appendWord(payload, date); });
    return link.exchange(kSetToolCalDate, payload, kCommandTimeout);
}

rvx::Status send_GetToolFWDate(ToolLink& link) {
    return ask(link, kGetToolFWDate, kCommandTimeout);
}

}  // namespace rvxmod::link
