/*
 * Runs SerialDevicePort against real devices. Opening a missing path, or one that is not a serial
 * line, must fail with an Io error naming the path and the system's reason. Over a
 * pseudo-terminal, the rate set before opening must be applied, and bytes must pass both ways
 * unchanged, including CR, LF and the XON/XOFF bytes that terminal translation or flow control
 * would alter.
 */
#include "rvxmod/link/serial_device_port.h"

#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "rvxmod/sim/pseudo_terminal.h"

namespace rvxmod::link {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The process id keeps concurrent runs from sharing one link name in the temp directory.
std::filesystem::path linkPath() {
    return std::filesystem::temp_directory_path() /
           ("rvx_serial_port_test_" + std::to_string(getpid()));
}

TEST(SerialDevicePort, RefusesMissingDevicesAndUnsupportedRates) {
    SteadyClock clock;
    SerialDevicePort port(clock);
    // The person reads which port and why: no such device, or one that is no serial line.
    const struct {
        const char* device;
        const char* reason;
    } cases[] = {{"/dev/no-such-serial-device", "No such file or directory"},
                 {"/dev/null", "Inappropriate ioctl for device"}};
    for (const auto& c : cases) {
        const rvx::Status opened = port.open(c.device);
        ASSERT_FALSE(opened) << c.device;
        EXPECT_EQ(opened.error().kind, rvx::ErrorKind::Io);
        EXPECT_EQ(opened.error().message.rfind(std::string("Unable to open port ") + c.device, 0),
                  0u)
            << opened.error().message;
        EXPECT_NE(opened.error().message.find(c.reason), std::string::npos)
            << opened.error().message;
    }
    // After the failed opens the port stays closed, and an unsupported rate of 9600 is refused
    // without changing the default rate.
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.setBaud(9600).ok());
    EXPECT_EQ(port.baud(), kUserBaud);
}

TEST(SerialDevicePort, TalksOverAPseudoTerminalAtTheRateItSets) {
    auto pty = sim::PseudoTerminal::create(linkPath());
    ASSERT_TRUE(pty.ok()) << pty.error().message;
    const int master = (*pty)->masterFd();
    SteadyClock clock;
    SerialDevicePort port(clock);
    // The rate is set while the port is closed and must reach the device when it opens.
    ASSERT_TRUE(port.setBaud(kFallbackBaud).ok());
    ASSERT_TRUE(port.open(linkPath()).ok());
    EXPECT_EQ((*pty)->baud(), kFallbackBaud);

    const Bytes request{0xFF, 0xFF, 0x37, 0x00, 0x00, 0x00, 0x0A, 0x0D};  // raw: no translation
    ASSERT_TRUE(port.write(request).ok());
    Bytes received(request.size());
    std::size_t got = 0;
    // Each poll waits up to 2 s; the loop ends early if the master side goes quiet before all
    // bytes arrive.
    pollfd readable{master, POLLIN, 0};
    while (got < received.size() && ::poll(&readable, 1, 2000) > 0) {
        const ssize_t count = ::read(master, received.data() + got, received.size() - got);
        if (count > 0) got += static_cast<std::size_t>(count);
    }
    EXPECT_EQ(received, request);

    // Contains 0x0D, 0x11 and 0x13, which line translation or XON/XOFF flow control would change
    // or swallow.
    const Bytes answer{0x37, 0x00, 0x00, 0x0D, 0x11, 0x13};
    ASSERT_EQ(::write(master, answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
    Bytes read;
    const Millis deadline = clock.now() + Millis{2000};
    while (read.size() < answer.size() && clock.now() < deadline) {
        const Bytes chunk = port.read(deadline);
        read.insert(read.end(), chunk.begin(), chunk.end());
    }
    EXPECT_EQ(read, answer);
    // With the answer fully read, a further 20 ms read must come back empty.
    EXPECT_TRUE(port.read(clock.now() + Millis{20}).empty());
}

}  // namespace
}  // namespace rvxmod::link
