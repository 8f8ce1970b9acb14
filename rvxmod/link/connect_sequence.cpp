/*
 * Finds the port and rate at which the memory module answers, then discovers the tool string
 * behind it. connectToolString tries each configured rate in turn, and at each rate
 * connectMemModule tries every device. The first device that answers the connect command is kept,
 * and discovery runs on it. Ports that could not be opened are gathered across rates without
 * duplicates and are named in the error if nothing connects.
 */
#include "rvxmod/link/connect_sequence.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/link/serial_devices.h"
#include "rvxmod/shell/status_texts.h"

namespace rvxmod::link {

namespace {

constexpr Millis kSettleTime{5000};
constexpr int kConnectAttempts = 2;
constexpr int kSoundClick = 0;
constexpr int kSoundConnected = 13;

// Ports listed by name in the message; a machine may have dozens the user may not open.
constexpr std::size_t kPortsListed = 4;

std::string notRespondingMessage(const std::vector<std::string>& unopened) {
    std::string message = rvx::trText("Connect", "Tool not responding. Check connection.");
    // With six unopened ports, the message lists four names and then a line saying 2 more ports
    // could not be opened.
    for (std::size_t i = 0; i < std::min(unopened.size(), kPortsListed); ++i)
        message += "\n" + unopened[i];
    if (unopened.size() > kPortsListed) {
        message += "\n" + std::to_string(unopened.size() - kPortsListed) +
                   rvx::trText("Connect", " more ports could not be opened.");
    }
    return message;
}

std::vector<std::string> devicesToTry(const ConnectOptions& options) {
    // A chosen COM port is the only device tried. Otherwise every serial device present is tried,
    // plus the extra ones.
    if (options.choice == PortChoice::Com) return {options.comDevice};
    std::vector<std::string> devices = serialDevicesPresent();
    devices.insert(devices.end(), options.extraDevices.begin(), options.extraDevices.end());
    return devices;
}

}  // namespace

ConnectOutcome connectMemModule(ToolLink& link, ConnectedToolString& toolString,
                                rvx::UserPort& user, const std::vector<std::string>& devices,
                                const ConnectOptions& options, const ConnectHooks& hooks) {
    Port& port = link.port();
    ConnectOutcome outcome;
    for (const std::string& device : devices) {
        if (auto opened = port.open(device); !opened) {
            outcome.unopened.push_back(opened.error().message);
            continue;
        }
        // At the slow rate the connect command's empty answer is acceptable, so the tool has to
        // identify itself first.
        const bool mayConnect =
            port.baud() != kFallbackBaud || send_GetToolIDSerialNumber(link).ok();
        if (mayConnect && withAttempts(link, kConnectAttempts, Millis{0}, send_Connect2Tool)) {
            const auto answer = link.receiver().payload();
            // The two answer bytes form the date, high byte first: 0x01, 0x2C gives 300. A shorter
            // answer gives 0.
            toolString.Memory.FirmwareDate = answer.size() >= 2 ? answer[0] * 256 + answer[1] : 0;
            if (hooks.refreshProgramGrid) hooks.refreshProgramGrid();
            ToolStringDiscovery discovery(link, toolString, user, hooks.discovery);
            // The loop ends at this device even if discovery fails. In that case connected is
            // false while device and baud are still set.
            outcome.connected = discovery.connectToSeries(options.quickConnectChecked).ok();
            outcome.device = device;
            outcome.baud = port.baud();
            return outcome;
        }
        // The port is closed so the next device, or the next rate, starts from a closed port.
        port.close();
    }
    return outcome;
}

ConnectOutcome connectToolString(ToolLink& link, ConnectedToolString& toolString,
                                 rvx::UserPort& user, const ConnectOptions& options,
                                 const ConnectHooks& hooks) {
    const rvx::CommandsDisabled busy(user);
    user.setStatus(statusText(StatusText::Connecting));
    // These are cleared first, so a failed attempt does not leave values from an earlier
    // connection.
    toolString.BytesPerLiveSample = 0;
    toolString.MemoryPresent = false;
    user.playSound(kSoundClick);

    Port& port = link.port();
    const std::vector<std::string> devices = devicesToTry(options);
    ConnectOutcome outcome;
    std::vector<std::string> unopened;
    bool settled = false;
    for (const int baud : options.bauds) {
        // The rate is set on a closed port, and a rate the port refuses is skipped.
        port.close();
        if (!port.setBaud(baud).ok()) continue;
        // The settle wait happens once, before the first rate that could be set, not before each
        // rate.
        if (!settled) {
            link.clock().sleepFor(kSettleTime);
            settled = true;
        }
        outcome = connectMemModule(link, toolString, user, devices, options, hooks);
        for (const std::string& reason : outcome.unopened) {
            if (std::find(unopened.begin(), unopened.end(), reason) == unopened.end())
                unopened.push_back(reason);
        }
        if (outcome.connected) break;
    }
    // The last attempt's list is replaced by the list gathered from every rate.
    outcome.unopened = unopened;
    if (outcome.connected) {
        user.playSound(kSoundConnected);
    } else {
        user.showError(notRespondingMessage(unopened));
    }
    user.setStatus("");
    return outcome;
}

}  // namespace rvxmod::link
