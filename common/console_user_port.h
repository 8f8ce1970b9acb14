#pragma once

#include <string>

#include "common/user_port.h"

namespace rvx {

// The user port of the command-line tools: messages go to stderr after the program's name,
// questions are answered No and choices cancelled, since nobody is there to answer them.
class ConsoleUserPort : public UserPort {
public:
    explicit ConsoleUserPort(std::string programName) : programName_(std::move(programName)) {}

    void showError(std::string_view text) override;
    void showWarning(std::string_view text) override;
    void showNotice(std::string_view text) override;
    bool askYesNo(std::string_view text) override;
    bool askYesCancel(std::string_view text) override;
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override;
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override;
    std::optional<std::string> chooseFolder(const FileChoice& choice) override;
    std::optional<DateTime> askDateTime(std::string_view prompt, DateTime proposed) override;
    std::optional<std::string> askText(std::string_view prompt, std::string_view proposed) override;
    void setStatus(std::string_view text) override;
    void setProgress(int, int) override {}
    void playSound(int) override {}
    void setCommandsEnabled(bool) override {}

    // Whether an error was shown: the command must then end in failure.
    bool errorShown() const { return errorShown_; }

private:
    void say(std::string_view kind, std::string_view text) const;

    std::string programName_;
    bool errorShown_ = false;
};

}  // namespace rvx
