#pragma once

#include "common/forwarding_user_port.h"

namespace rvxmod::cli {

// The console port with the download's dialogs answered: every proposed folder and file name is
// taken, the start date and time is the one proposed, progress is shown in steps of a tenth.
class DownloadUserPort final : public rvx::ForwardingUserPort {
public:
    using ForwardingUserPort::ForwardingUserPort;

    std::optional<std::string> chooseSaveFile(const rvx::FileChoice& choice) override {
        return choice.initialPath;
    }
    std::optional<std::string> chooseFolder(const rvx::FileChoice& choice) override {
        return choice.initialPath;
    }
    std::optional<rvx::DateTime> askDateTime(std::string_view, rvx::DateTime proposed) override {
        return proposed;
    }
    void setProgress(int value, int maximum) override;

private:
    int shownStep_ = -1;
};

}  // namespace rvxmod::cli
