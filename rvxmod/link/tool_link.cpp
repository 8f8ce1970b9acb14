#include "rvxmod/link/tool_link.h"

#include "common/text_catalogue.h"

namespace rvxmod::link {

rvx::Status ToolLink::exchange(std::uint8_t code, std::span<const std::uint8_t> payload,
                               Millis timeout, std::uint8_t fill) {
    const std::size_t frameLength = commandBuffer_.build(code, payload, fill);
    if (auto sent = sendCommand(frameLength); !sent) return sent;
    return waitForAnswer(timeout);
}

rvx::Status ToolLink::sendCommand(std::size_t frameLength) {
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
    const Millis deadline = clock_.now() + timeout;
    while (!receiver_.responseOK() && clock_.now() < deadline) {
        deliver(port_.read(deadline));
    }
    if (receiver_.responseOK()) return rvx::ok();
    return rvx::fail(rvx::ErrorKind::Timeout, rvx::trText("Link", "The tool did not answer."));
}

void ToolLink::processFor(Millis duration) {
    const Millis until = clock_.now() + duration;
    while (clock_.now() < until) deliver(port_.read(until));
}

void ToolLink::deliver(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    if (monitor_) monitor_(bytes);
    receiver_.feed(bytes);
}

}  // namespace rvxmod::link
