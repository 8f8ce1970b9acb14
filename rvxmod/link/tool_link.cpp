/*
 * Carries one request and its answer over a Port. exchange builds the frame once, then sends and
 * waits; a failed check byte ends the wait at once and triggers a resend, while a time-out ends
 * the exchange. Every arriving chunk goes first to the monitor and then to the receiver.
 * processFor keeps bytes flowing between attempts without waiting for an answer.
 */
#include "rvxmod/link/tool_link.h"

#include "common/text_catalogue.h"

namespace rvxmod::link {

namespace {

// Sends of one request after answers that failed their check byte. A line that corrupts one
// answer in fifty almost never corrupts three in a row.
constexpr int kResendsAfterCorruptAnswers = 2;

rvx::Error noAnswer() {
    return rvx::fail(rvx::ErrorKind::Timeout, rvx::trText("Link", "The tool did not answer."));
}

}  // namespace

rvx::Status ToolLink::exchange(std::uint8_t code, std::span<const std::uint8_t> payload,
                               Millis timeout, std::uint8_t fill) {
    const std::size_t frameLength = commandBuffer_.build(code, payload, fill);
    // A format's progress frames are counted, never asked for again.
    const bool resend = receiver_.mode() != ReceiveMode::Stream;
    for (int send = 0;; ++send) {
        if (auto sent = sendCommand(frameLength); !sent) return sent;
        switch (await(timeout, resend)) {
            case Wait::Answered:
                return rvx::ok();
            case Wait::TimedOut:
                return noAnswer();
            case Wait::Corrupt:
                // send counts 0, 1 and 2, so a request goes out at most three times before the
                // check failure is returned.
                if (send == kResendsAfterCorruptAnswers) {
                    return rvx::fail(rvx::ErrorKind::Data,
                                     rvx::trText("Link", "The tool's answers failed their check."));
                }
                break;
        }
    }
}

rvx::Status ToolLink::sendCommand(std::size_t frameLength) {
    // The frame is resealed and the receiver re-armed on every send. The receiver is armed even
    // when the write fails, so a stale answer can never be mistaken for this request's.
    const std::size_t sendLength = commandBuffer_.seal(frameLength);
    receiver_.startCommand(commandBuffer_.expectedCode(), port_.baud());
    if (!port_.isOpen()) {
        return rvx::fail(rvx::ErrorKind::Io, rvx::trText("Link", "The port is not open."));
    }
    if (auto written = port_.write(commandBuffer_.frame(sendLength)); !written) {
        return rvx::fail(rvx::ErrorKind::Io, written.error().message);
    }
    return rvx::ok();
}

rvx::Status ToolLink::waitForAnswer(Millis timeout) {
    // Does not stop on a corrupt answer: it waits the full time-out for a good one.
    if (await(timeout, false) == Wait::Answered) return rvx::ok();
    return noAnswer();
}

ToolLink::Wait ToolLink::await(Millis timeout, bool stopOnCorrupt) {
    const Millis deadline = clock_.now() + timeout;
    // Snapshot of the counter, so only answers corrupted during this wait end it.
    const int corruptBefore = receiver_.corruptAnswers();
    while (!receiver_.responseOK() && clock_.now() < deadline) {
        deliver(port_.read(deadline));
        if (stopOnCorrupt && !receiver_.responseOK() &&
            receiver_.corruptAnswers() != corruptBefore) {
            return Wait::Corrupt;
        }
    }
    return receiver_.responseOK() ? Wait::Answered : Wait::TimedOut;
}

void ToolLink::processFor(Millis duration) {
    // A zero duration reads nothing, which is how attempts with no pause follow each other
    // directly.
    const Millis until = clock_.now() + duration;
    while (clock_.now() < until) deliver(port_.read(until));
}

void ToolLink::deliver(std::span<const std::uint8_t> bytes) {
    // Empty reads are not passed on, so the monitor sees only real data.
    if (bytes.empty()) return;
    if (monitor_) monitor_(bytes);
    receiver_.feed(bytes);
}

}  // namespace rvxmod::link
