/*
 * Drives a POSIX serial device for the tool link. The device is opened non-blocking and set to raw
 * 8-bit, no parity, one stop bit, with flow control off, at one of two supported baud rates.
 * Writes loop over partial writes and wait with poll when the driver's buffer is full. Reads wait
 * with poll up to a deadline and hand back at most one chunk, so the caller's loop decides how
 * long to keep listening.
 */
#include "rvxmod/link/serial_device_port.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include "common/text_catalogue.h"

namespace rvxmod::link {

namespace {

// Longest wait for the output buffer to take more bytes before a write gives up.
constexpr int kWriteStallMs = 1000;

// Reads errno, so it must be called straight after the failing system call.
rvx::Error systemError(const std::string& what) {
    return rvx::fail(rvx::ErrorKind::Io, what + ": " + std::strerror(errno));
}

// Only the two link rates map to termios speeds; any other rate gives no speed.
std::optional<speed_t> speedOf(int baud) {
    switch (baud) {
        case kUserBaud:
            return B230400;
        case kFallbackBaud:
            return B19200;
        default:
            return std::nullopt;
    }
}

}  // namespace

rvx::Status SerialDevicePort::open(const std::string& device) {
    // Any previous descriptor is closed first, so reopening never leaks one.
    close();
    // Non-blocking, so write reports EAGAIN instead of hanging; O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const auto unable = [&device](const std::string& reason) {
        return rvx::fail(rvx::ErrorKind::Io,
                         rvx::trText("Link", "Unable to open port ") + device + ": " + reason);
    };
    if (fd_ < 0) return unable(std::strerror(errno));
    if (auto applied = applySettings(); !applied) {
        // On failure the descriptor is closed before returning, so the port does not stay
        // half-configured and open.
        close();
        return unable(applied.error().message);
    }
    return rvx::ok();
}

void SerialDevicePort::close() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

rvx::Status SerialDevicePort::setBaud(int baud) {
    // An unsupported rate is refused before it is stored, so baud_ is never set to a rate that
    // speedOf cannot map.
    if (!speedOf(baud)) return rvx::fail("unsupported baud rate " + std::to_string(baud));
    baud_ = baud;
    return isOpen() ? applySettings() : rvx::ok();
}

rvx::Status SerialDevicePort::applySettings() {
    termios settings{};
    if (tcgetattr(fd_, &settings) != 0) return systemError("tcgetattr");
    cfmakeraw(&settings);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS | CSIZE);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With VMIN and VTIME both zero, read returns at once; poll in read() does the waiting.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    const speed_t speed = *speedOf(baud_);
    if (cfsetispeed(&settings, speed) != 0 || cfsetospeed(&settings, speed) != 0) {
        return systemError("cfsetspeed");
    }
    if (tcsetattr(fd_, TCSANOW, &settings) != 0) return systemError("tcsetattr");
    return rvx::ok();
}

rvx::Status SerialDevicePort::write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // A short write is followed by another write of the remainder.
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EAGAIN && errno != EINTR) return systemError("write");
            pollfd writable{fd_, POLLOUT, 0};
            // Waits up to kWriteStallMs for room. A time-out or poll error gives up with a failure
            // instead of looping forever.
            if (::poll(&writable, 1, kWriteStallMs) <= 0) return rvx::fail("write: line stalled");
            continue;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return rvx::ok();
}

std::vector<std::uint8_t> SerialDevicePort::read(Millis deadline) {
    const Millis remaining = deadline - clock_.now();
    if (remaining.count() <= 0) return {};
    // Without a device, the remaining time is slept away, so the callers' deadline loops pause
    // rather than spin.
    if (fd_ < 0) {
        clock_.sleepFor(remaining);
        return {};
    }
    pollfd readable{fd_, POLLIN, 0};
    if (::poll(&readable, 1, static_cast<int>(remaining.count())) <= 0) return {};
    if ((readable.revents & POLLIN) == 0) {
        // Hung up or failed: nothing more will come, so do not spin until the deadline.
        clock_.sleepFor(deadline - clock_.now());
        return {};
    }
    std::array<std::uint8_t, 4096> chunk{};
    // Returns what one read delivers, up to 4096 bytes; the caller calls again for more.
    const ssize_t count = ::read(fd_, chunk.data(), chunk.size());
    if (count <= 0) return {};
    return {chunk.begin(), chunk.begin() + count};
}

}  // namespace rvxmod::link
