/*
 * Opens a project for the command line with the window's openProject and judges whether it came
 * back whole from the messages shown along the way. Errors are seen through the console port's
 * errorShown. Warnings are counted by a port that wraps the console and forwards each one on to
 * it.
 */
#include "veltrix/cli/project_opening.h"

#include <system_error>

#include "common/console_user_port.h"
#include "common/forwarding_user_port.h"
#include "veltrix/cli/cli_commands.h"
#include "veltrix/project/well_info_template.h"

namespace veltrix::cli {
namespace {

// Counts the warnings on their way to the console: each is a part of the project that did not
// come back.
class WarningCountingPort final : public rvx::ForwardingUserPort {
public:
    using ForwardingUserPort::ForwardingUserPort;
    void showWarning(std::string_view text) override {
        ++warnings_;
        ForwardingUserPort::showWarning(text);
    }
    int warnings() const { return warnings_; }

private:
    int warnings_ = 0;
};

}  // namespace

CliProjectOpening openProjectWithoutWindow(const std::filesystem::path& path, Job& job,
                                           ProjectState& state) {
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined reads as not a regular
    // file.
    if (!std::filesystem::is_regular_file(path, error)) {
        failure(path.string() + ": file not found");
        return {};
    }
    rvx::ConsoleUserPort console("veltrix-cli");
    WarningCountingPort port(console);
    // The well information starts as the default template, as in a new window, before the project
    // is opened into the state.
    state.wellInfo = WellInfo::fromTemplate(defaultWellInfoTemplate());
    CliProjectOpening opening;
    opening.opened = openProject(path, job, state, port);
    opening.whole = opening.opened && !console.errorShown() && port.warnings() == 0;
    return opening;
}

}  // namespace veltrix::cli
