/*
 * Answers tool-string request frames the way the tools would. Incoming bytes are assembled into
 * requests, and each request is answered from the scenario's tool list, the flash image or the
 * well profile. Each answer carries a delay, and when faults are set the answers pass through the
 * fault injector. Identity commands walk every tool, while dates and live data cover only the
 * non-memory tools, and memory commands are served only when a memory module is present. The time
 * given to receive is recorded so live readings follow the time since the first receive, and
 * format schedules a progress frame for each sector after its acknowledgement.
 */
#include "rvxmod/sim/tool_string_simulator.h"

#include <algorithm>
#include <bit>

#include "rvxmod/link/commands.h"
#include "rvxmod/model/tool_types.h"
#include "rvxmod/sim/bad_block_table.h"
#include "rvxmod/sim/sensor_model.h"

namespace rvxmod::sim {

namespace {

using link::answerFrame;

// Reads a big-endian 16-bit word: bytes {0x12, 0x34} at offset give 0x1234; the span must hold two
// bytes from offset.
std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] * 256 + bytes[offset + 1]);
}

// The inverse of wordAt: high byte first, then low byte.
void appendWord(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The set commands carry the last tool's value first.
template <class Assign>
void assignLastFirst(const std::vector<SimTool*>& tools, std::span<const std::uint8_t> payload,
                     std::size_t width, Assign assign) {
    // A trailing partial value is dropped by the division. With 3 values and 2 tools, tool 0 gets
    // the third value and tool 1 the second, so the first value is unused; with fewer values than
    // tools, the later tools keep their settings.
    const std::size_t values = payload.size() / width;
    for (std::size_t k = 0; k < std::min(values, tools.size()); ++k) {
        assign(*tools[k], payload.subspan((values - 1 - k) * width, width));
    }
}

// A single answer with no delay after the request.
std::vector<TimedBytes> immediately(std::vector<std::uint8_t> bytes) {
    std::vector<TimedBytes> answers;
    answers.push_back({link::Millis{0}, std::move(bytes)});
    return answers;
}

// An acknowledgement is an answer frame with the request's own code and an empty payload.
std::vector<TimedBytes> acknowledge(std::uint8_t code) {
    return immediately(answerFrame(code, {}));
}

}  // namespace

ToolStringSimulator::ToolStringSimulator(Scenario scenario)
    : tools_(std::move(scenario.tools)), flash_(scenario.chipSizes) {}

std::vector<TimedBytes> ToolStringSimulator::receive(std::span<const std::uint8_t> bytes,
                                                     link::Millis now) {
    // now_ is read later by liveReadings; firstRequest_ is set only on the first call, even if
    // those bytes complete no request.
    now_ = now;
    if (!firstRequest_) firstRequest_ = now;
    std::vector<TimedBytes> answers;
    // The assembler keeps partial frames between calls, so one call may answer zero, one or
    // several requests, in the order they complete.
    for (const link::Request& request : assembler_.feed(bytes)) {
        auto answered = answer(request);
        std::move(answered.begin(), answered.end(), std::back_inserter(answers));
    }
    // Faults, once set, are applied to the whole batch of this call's answers rather than request
    // by request.
    return faults_ ? faults_->apply(std::move(answers)) : answers;
}

bool ToolStringSimulator::hasMemoryModule() const {
    return std::any_of(tools_.begin(), tools_.end(),
                       [](const SimTool& tool) { return tool.type == kMemory; });
}

// Every tool except memory modules, in string order; the pointers stay valid only while tools_ is
// not resized.
std::vector<SimTool*> ToolStringSimulator::sensors() {
    std::vector<SimTool*> found;
    for (SimTool& tool : tools_) {
        if (tool.type != kMemory) found.push_back(&tool);
    }
    return found;
}

std::vector<std::uint8_t> ToolStringSimulator::liveReadings() {
    // One well state serves all sensors, so every sample in a reading is taken at the same
    // instant; firstRequest_ is set because this is reached only through receive.
    const WellState state = wellStateAt(now_ - *firstRequest_);
    std::vector<std::uint8_t> sample;
    for (const SimTool* tool : sensors()) {
        const auto bytes = liveSample(*tool, state);
        sample.insert(sample.end(), bytes.begin(), bytes.end());
    }
    return sample;
}

std::vector<TimedBytes> ToolStringSimulator::answer(const link::Request& request) {
    // Pointers to all tools, memory modules included, for the set commands that address the whole
    // string.
    std::vector<SimTool*> everyTool;
    for (SimTool& tool : tools_) everyTool.push_back(&tool);
    std::vector<std::uint8_t> payload;
    switch (request.code) {
        case link::kGetToolIDSerialNumber:
            // Three bytes per tool: the type, then the serial number high byte first.
            for (const SimTool& tool : tools_) {
                payload.push_back(tool.type);
                appendWord(payload, tool.serialNumber);
            }
            break;
        case link::kGetToolLength:
            for (const SimTool& tool : tools_) payload.push_back(tool.length);
            break;
        case link::kGetDataLength:
            for (const SimTool& tool : tools_) payload.push_back(tool.sampleSize);
            break;
        case link::kGetData:
            payload = liveReadings();
            break;
        case link::kGetToolCalDate:
            for (const SimTool* tool : sensors()) appendWord(payload, tool->calDate);
            break;
        case link::kGetToolFWDate:
            for (const SimTool* tool : sensors()) appendWord(payload, tool->firmwareDate);
            break;
        // Answers with the firmware date of the first memory module found, or zero when the string
        // has none.
        case link::kConnect2Tool: {
            const auto module = std::find_if(tools_.begin(), tools_.end(),
                                             [](const SimTool& t) { return t.type == kMemory; });
            appendWord(payload, module == tools_.end() ? 0 : module->firmwareDate);
            break;
        }
        // Serial numbers and lengths go to every tool, memory module included, but calibration
        // dates go only to sensors.
        case link::kSetSerialNumber:
            assignLastFirst(everyTool, request.payload, 2, [](SimTool& tool, auto value) {
                tool.serialNumber = wordAt(value, 0);
            });
            break;
        case link::kSetToolLength:
            assignLastFirst(everyTool, request.payload, 1,
                            [](SimTool& tool, auto value) { tool.length = value[0]; });
            break;
        case link::kSetToolCalDate:
            assignLastFirst(sensors(), request.payload, 2,
                            [](SimTool& tool, auto value) { tool.calDate = wordAt(value, 0); });
            break;
        default:
            // Any other code is treated as a memory command; without a memory module it gets no
            // answer at all.
            return hasMemoryModule() ? answerMemory(request) : std::vector<TimedBytes>{};
    }
    // Set commands answer with their own code and an empty payload, the same shape as an
    // acknowledgement.
    return immediately(answerFrame(request.code, payload));
}

std::optional<FlashAddress> ToolStringSimulator::addressOf(
    std::span<const std::uint8_t> payload) const {
    // The first byte selects the chip as a single set bit, so 0x04 gives chip 2 through
    // countr_zero. No bit or several bits set, a payload under four bytes, or an address outside
    // the flash all give no address.
    if (payload.size() < 4 || !std::has_single_bit(payload[0])) return std::nullopt;
    const FlashAddress address{std::countr_zero(payload[0]), payload[1], payload[2], payload[3]};
    if (!flash_.contains(address)) return std::nullopt;
    return address;
}

std::vector<TimedBytes> ToolStringSimulator::answerMemory(const link::Request& request) {
    // Memory size and format need no address, so they are handled before the address is parsed.
    if (request.code == link::kGetMemorySize) {
        return immediately(answerFrame(request.code, flash_.sizeCodes()));
    }
    if (request.code == link::kFormat) return format();
    const auto address = addressOf(request.payload);
    // A bad address drops the request silently, as an unknown command is dropped.
    if (!address) return {};
    switch (request.code) {
        case link::kEraseBlocks:
            flash_.eraseGroup(*address);
            return acknowledge(request.code);
        case link::kReadLine:
            // A line read answers in an ordinary answer frame, while a block read uses the block
            // frame layout.
            return immediately(answerFrame(request.code, *flash_.readLine(*address)));
        case link::kSetLine:
            // The line data is everything after the four address bytes.
            flash_.writeLine(*address, std::span(request.payload).subspan(4));
            return acknowledge(request.code);
        case link::kReadBlock:
            return immediately(link::blockAnswerFrame(*flash_.readBlock(*address)));
        default:
            return {};
    }
}

// The bad block table is written after the erase, so a formatted image still carries one.
std::vector<TimedBytes> ToolStringSimulator::format() {
    flash_.eraseAll();
    writeBadBlockTable(flash_);
    auto answers = acknowledge(link::kFormat);
    // Delays add up: with the default 200 ms per sector, the third progress frame comes 600 ms
    // after the acknowledgement.
    link::Millis after{0};
    // Every chip slot is walked, and sectorsOf decides how many frames each slot adds.
    for (int chip = 0; chip < static_cast<int>(kChipSlots); ++chip) {
        for (int sector = 0; sector < flash_.sectorsOf(chip); ++sector) {
            after += formatSectorTime_;
            // Each progress frame carries the chip and the sector, one byte each.
            const std::array<std::uint8_t, 2> progress{static_cast<std::uint8_t>(chip),
                                                       static_cast<std::uint8_t>(sector)};
            answers.push_back({after, answerFrame(link::kFormat, progress)});
        }
    }
    return answers;
}

}  // namespace rvxmod::sim
