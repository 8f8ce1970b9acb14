#pragma once

#include <functional>

#include "common/user_port.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/model/tool_string.h"

namespace rvxmod::link {

// Where the memory module's own steps join the discovery. Empty hooks do nothing; an empty
// grid refresh counts as success.
struct DiscoveryHooks {
    // Reads the table of calibration files kept in the memory module.
    std::function<void()> loadCalsFromMemoryTool;
    // Refreshes the Tool Info grids: memory size, bad blocks and the job list; its result is the
    // result of the discovery.
    std::function<rvx::Status()> updateToolInfoGrids;
};

// Asks the tool string who is there and keeps the model of it up to date. Discovery is an
// operation of its own: every message goes to the user port, and the failure returned has been
// shown already. The model keeps whatever was filled before a failing step.
class ToolStringDiscovery {
public:
    ToolStringDiscovery(ToolLink& link, ConnectedToolString& toolString, rvx::UserPort& user,
                        DiscoveryHooks hooks = {})
        : link_(link), toolString_(toolString), user_(user), hooks_(std::move(hooks)) {}

    // Rebuilds the tool string and the memory module record.
    rvx::Status connectToSeries(bool quickConnectChecked);
    // Re-read into the existing model; ok when the answer was used.
    rvx::Status refreshTCSerials();
    rvx::Status refreshTCToolLengths();
    rvx::Status GetToolCalDates();
    rvx::Status GetToolFWDates();

private:
    rvx::Status identify(Millis pauseBetweenAttempts);
    void readToolLengths();
    void readDataLengths();
    void separateMemoryModule();
    rvx::Status readDateWords(rvx::Status (*send)(ToolLink&), Millis pause,
                              const std::string& errorText, std::int32_t ToolObj::*field);
    // Shows the text and gives it back as the failure, of the kind the line's failure had.
    rvx::Error reported(const rvx::Status& cause, const std::string& text);

    ToolLink& link_;
    ConnectedToolString& toolString_;
    rvx::UserPort& user_;
    DiscoveryHooks hooks_;
};

}  // namespace rvxmod::link
