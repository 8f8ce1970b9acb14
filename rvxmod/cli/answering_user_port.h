#pragma once

#include <deque>
#include <string>

#include "common/forwarding_user_port.h"

namespace rvxmod::cli {

// Gives a command line's answers to the core: questions answered Yes when the user said --yes,
// file choices taken in turn from the paths named on the command line. Everything else goes to
// the console port.
class AnsweringUserPort final : public rvx::ForwardingUserPort {
public:
    AnsweringUserPort(rvx::UserPort& console, bool yes, std::deque<std::string> paths = {})
        : ForwardingUserPort(console), yes_(yes), paths_(std::move(paths)) {}

    bool askYesNo(std::string_view text) override;
    bool askYesCancel(std::string_view text) override;
    std::optional<std::string> chooseOpenFile(const rvx::FileChoice& choice) override;
    std::optional<std::string> chooseSaveFile(const rvx::FileChoice& choice) override;
    std::optional<std::string> chooseFolder(const rvx::FileChoice& choice) override;

private:
    std::optional<std::string> nextPath(const rvx::FileChoice& choice);

    bool yes_;
    std::deque<std::string> paths_;
};

}  // namespace rvxmod::cli
