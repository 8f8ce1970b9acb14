#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "common/result.h"
#include "rvxmod/link/clock.h"
#include "rvxmod/link/frame.h"
#include "rvxmod/link/port.h"
#include "rvxmod/link/receiver.h"
#include "rvxmod/model/memory_geometry.h"

namespace rvxmod::link {

// Sees every chunk of bytes that arrives, before the receiver does (the received-data monitor).
// Called on the thread that runs the command; a window hands the bytes over to its own thread.
using ByteMonitor = std::function<void(std::span<const std::uint8_t>)>;

// The conversation with the tool string: one request out, then the wait for its answer. Exactly
// one command is outstanding at a time; the owner keeps it that way.
class ToolLink {
public:
    ToolLink(Port& port, Clock& clock) : port_(port), clock_(clock) {}

    Port& port() { return port_; }
    Clock& clock() { return clock_; }
    Receiver& receiver() { return receiver_; }
    const Receiver& receiver() const { return receiver_; }
    void setMonitor(ByteMonitor monitor) { monitor_ = std::move(monitor); }

    // Builds the request, sends it and waits up to `timeout` for an acceptable answer. An answer
    // whose check byte fails is asked for again at once rather than waited out. Fails with
    // ErrorKind::Io when the request could not be written, ErrorKind::Timeout when no answer came
    // in time, ErrorKind::Data when every answer failed its check.
    rvx::Status exchange(std::uint8_t code, std::span<const std::uint8_t> payload, Millis timeout,
                         std::uint8_t fill = 0xFF);
    // Seals the frame built in the command buffer, resets the receiver and writes the frame.
    rvx::Status sendCommand(std::size_t frameLength);
    // Feeds arriving bytes to the receiver until an answer is accepted or the time-out passes.
    rvx::Status waitForAnswer(Millis timeout);
    // Keeps the receiver fed for a while without waiting for anything in particular.
    void processFor(Millis duration);

    // Bytes of the last line or block read, one per element, as the memory code expects them.
    std::array<std::int32_t, geometry::kBlockSize>& lineBuffer() { return lineBuffer_; }
    // The 64 bytes the next line write sends.
    std::array<std::uint8_t, geometry::kLineSize>& lineWriteBuffer() { return lineWriteBuffer_; }

private:
    enum class Wait { Answered, Corrupt, TimedOut };
    // Waits for the answer; with stopOnCorrupt, an answer that fails its check ends the wait.
    Wait await(Millis timeout, bool stopOnCorrupt);
    void deliver(std::span<const std::uint8_t> bytes);

    Port& port_;
    Clock& clock_;
    CommandBuffer commandBuffer_;
    Receiver receiver_;
    ByteMonitor monitor_;
    std::array<std::int32_t, geometry::kBlockSize> lineBuffer_{};
    std::array<std::uint8_t, geometry::kLineSize> lineWriteBuffer_{};
};

}  // namespace rvxmod::link

namespace rvxmod::link {

// Sends up to `attempts` times, keeping the line serviced for `pause` between sends, until one
// is answered; the failure is the last attempt's.
template <class Send>
rvx::Status withAttempts(ToolLink& link, int attempts, Millis pause, Send send) {
    rvx::Status outcome = rvx::fail(rvx::ErrorKind::Timeout, {});
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) link.processFor(pause);
        outcome = send(link);
        if (outcome) break;
    }
    return outcome;
}

}  // namespace rvxmod::link
