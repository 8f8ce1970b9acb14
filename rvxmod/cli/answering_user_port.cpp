/*
 * Answers questions with Yes without asking when yes_ is set, and takes open, save and folder
 * choices from the given paths in order. Once the paths run out, the console port's open-file
 * choice answers all three.
 */
#include "rvxmod/cli/answering_user_port.h"

namespace rvxmod::cli {

bool AnsweringUserPort::askYesNo(std::string_view text) {
    return yes_ || inner().askYesNo(text);
}

bool AnsweringUserPort::askYesCancel(std::string_view text) {
    return yes_ || inner().askYesCancel(text);
}

std::optional<std::string> AnsweringUserPort::nextPath(const rvx::FileChoice& choice) {
    if (paths_.empty()) return inner().chooseOpenFile(choice);
    std::string path = std::move(paths_.front());
    // Each path is used once.
    paths_.pop_front();
    return path;
}

std::optional<std::string> AnsweringUserPort::chooseOpenFile(const rvx::FileChoice& choice) {
    return nextPath(choice);
}

std::optional<std::string> AnsweringUserPort::chooseSaveFile(const rvx::FileChoice& choice) {
    return nextPath(choice);
}

std::optional<std::string> AnsweringUserPort::chooseFolder(const rvx::FileChoice& choice) {
    return nextPath(choice);
}

}  // namespace rvxmod::cli
