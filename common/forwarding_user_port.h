/*
 * A `UserPort` decorator that holds a reference to another port and calls the same method on it
 * with the same arguments, returning its answer. A subclass overrides only the calls it answers
 * itself and inherits forwarding for the rest. It can use `inner()` to reach the wrapped port from
 * its overrides.
 */
#pragma once

#include "common/user_port.h"

namespace rvx {

// Passes every call on to another port; a port that answers some calls itself overrides those
// and leaves the rest to the one it wraps.
class ForwardingUserPort : public UserPort {
public:
    // The wrapped port is not owned and must outlive this wrapper.
    explicit ForwardingUserPort(UserPort& inner) : inner_(inner) {}

    void showError(std::string_view text) override { inner_.showError(text); }
    void showWarning(std::string_view text) override { inner_.showWarning(text); }
    void showNotice(std::string_view text) override { inner_.showNotice(text); }
    bool askYesNo(std::string_view text) override { return inner_.askYesNo(text); }
    bool askYesCancel(std::string_view text) override { return inner_.askYesCancel(text); }
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override {
        return inner_.chooseOpenFile(choice);
    }
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override {
        return inner_.chooseSaveFile(choice);
    }
    std::optional<std::string> chooseFolder(const FileChoice& choice) override {
        return inner_.chooseFolder(choice);
    }
    std::optional<DateTime> askDateTime(std::string_view prompt, DateTime proposed) override {
        return inner_.askDateTime(prompt, proposed);
    }
    std::optional<std::string> askText(std::string_view prompt,
                                       std::string_view proposed) override {
        return inner_.askText(prompt, proposed);
    }
    void setStatus(std::string_view text) override { inner_.setStatus(text); }
    void setProgress(int value, int maximum) override { inner_.setProgress(value, maximum); }
    void playSound(int index) override { inner_.playSound(index); }
    void setCommandsEnabled(bool enabled) override { inner_.setCommandsEnabled(enabled); }

protected:
    // Protected, so a subclass can still pass part of its work on, or call other methods of the
    // wrapped port, from an override.
    UserPort& inner() { return inner_; }

private:
    // A reference member cannot be rebound, so copy assignment is unavailable and the wrapped port
    // stays fixed for the wrapper's lifetime.
    UserPort& inner_;
};

}  // namespace rvx
