/*
 * Answers the `UserPort` calls for a console with nobody to respond. Each message is written to
 * stderr as program name, kind label and text. Each question gets its negative answer and each
 * choice or prompt gets nothing, with a line saying what was declined. `showError` also records
 * that an error was shown, which `errorShown()` reports.
 */
#include "common/console_user_port.h"

#include <iostream>

namespace rvx {

void ConsoleUserPort::say(std::string_view kind, std::string_view text) const {
    // `kind` carries its own ": ", so a notice with an empty kind reads "name: text", while an
    // error reads "name: error: text".
    std::cerr << programName_ << ": " << kind << text << "\n";
}

void ConsoleUserPort::showError(std::string_view text) {
    // Only errors set this flag; warnings and declined questions do not.
    errorShown_ = true;
    say("error: ", text);
}

void ConsoleUserPort::showWarning(std::string_view text) {
    say("warning: ", text);
}

void ConsoleUserPort::showNotice(std::string_view text) {
    say("", text);
}

bool ConsoleUserPort::askYesNo(std::string_view text) {
    say("answered No: ", text);
    // `false` is the No answer here.
    return false;
}

bool ConsoleUserPort::askYesCancel(std::string_view text) {
    say("answered Cancel: ", text);
    // `false` is the Cancel answer here.
    return false;
}

std::optional<std::string> ConsoleUserPort::chooseOpenFile(const FileChoice& choice) {
    say("no file chosen: ", choice.title);
    return std::nullopt;
}

std::optional<std::string> ConsoleUserPort::chooseSaveFile(const FileChoice& choice) {
    say("no file chosen: ", choice.title);
    return std::nullopt;
}

std::optional<std::string> ConsoleUserPort::chooseFolder(const FileChoice& choice) {
    say("no folder chosen: ", choice.title);
    return std::nullopt;
}

// The proposed date is ignored.
std::optional<DateTime> ConsoleUserPort::askDateTime(std::string_view prompt, DateTime) {
    say("no date given: ", prompt);
    return std::nullopt;
}

std::optional<std::string> ConsoleUserPort::askText(std::string_view prompt, std::string_view) {
    say("no text given: ", prompt);
    return std::nullopt;
}

void ConsoleUserPort::setStatus(std::string_view text) {
    // Empty text, which clears a status, prints nothing.
    if (!text.empty()) say("", text);
}

}  // namespace rvx
