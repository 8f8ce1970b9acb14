/*
 * Implements the "cals" command. It checks the action word and its arguments first, so a usage
 * error never opens a connection. It then connects through a MemorySession, builds the grid of cal
 * slots from the connected tool string, and passes it to the save, retrieve or delete routine. The
 * grid is printed at the end. The file paths that save and retrieve need are queued in an
 * AnsweringUserPort, which hands them out when the storage routines ask for a file or folder;
 * --yes answers its questions.
 */
#include <charconv>
#include <iostream>
#include <map>

#include "rvxmod/cli/answering_user_port.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/memory/save_cal_files.h"

namespace rvxmod::cli {

namespace {

// Row numbers start from 0, so they match the ROW that "cals save ROW=FILE" expects.
void printGrid(const memory::SaveCalsGrid& grid) {
    std::cout << "row\ttool\tserial\tstatus\tcal file\n";
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
        const memory::SaveCalsRow& r = grid.rows[row];
        std::cout << row << "\t" << r.toolName << "\t" << r.identity << "\t" << r.statusText << "\t"
                  << r.calFileName << "\n";
    }
}

// ROW=FILE words, in row order (the order the files are asked for).
std::optional<std::map<std::size_t, std::string>> filesByRow(std::span<const std::string> words) {
    // Keying by row puts the files in ascending row order whatever order the words came in, and a
    // row named twice keeps its last file: "3=b.dat 1=a.dat 3=c.dat" gives {1: a.dat, 3: c.dat}.
    std::map<std::size_t, std::string> files;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        std::size_t row = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + equals, row);
        // A word is rejected if the text before '=' is not a whole number from end to end ("2x=f"
        // stops early), or if the row is not below kCalSlotCount.
        if (equals == std::string::npos || error != std::errc() || end != word.data() + equals ||
            row >= memory::kCalSlotCount) {
            return std::nullopt;
        }
        // Everything after the first '=' is the file name, so "2=a=b.dat" names "a=b.dat".
        files[row] = word.substr(equals + 1);
    }
    return files;
}

int runCals(const rvx::cli::Invocation& invocation) {
    const std::vector<std::string>& words = invocation.args().words();
    if (words.empty()) return invocation.usageError("give list, save, retrieve or delete");
    const std::string& action = words[0];
    const std::span<const std::string> rest(words.begin() + 1, words.end());

    // The paths are queued in the order the user port will hand them out: for save, the files in
    // ascending row order; for retrieve, the single folder.
    std::deque<std::string> paths;
    // Value-initialised to all false; only the rows named in a save get set.
    std::array<bool, memory::kCalSlotCount> checked{};
    if (action == "save") {
        const auto files = filesByRow(rest);
        if (!files || files->empty()) return invocation.usageError("save takes ROW=FILE words");
        for (const auto& [row, path] : *files) {
            checked[row] = true;
            paths.push_back(path);
        }
    } else if (action == "retrieve") {
        if (rest.size() != 1) return invocation.usageError("retrieve takes one FOLDER");
        paths.push_back(rest[0]);
    } else if (action != "list" && action != "delete") {
        return invocation.usageError("unknown action " + action);
    } else if (!rest.empty()) {
        return invocation.usageError(action + " takes no further words");
    }

    ConsoleUserPort console;
    AnsweringUserPort user(console, invocation.args().has("--yes"), std::move(paths));
    MemorySession session(user);
    // A failed connection ends the command before any grid is built.
    if (!session.connect(globalOptionsOf(invocation.global()), true)) return kExitFailure;
    memory::SaveCalsGrid grid = memory::fillSaveCalsGrid(session.toolString());
    memory::CalStorage storage{session.toolLink(), session.toolString(), user,
                               session.buffers().backup, session.buffers().keepErased};
    // Starts as ok, so "list" succeeds once connected and only prints the grid.
    rvx::Status done = rvx::ok();
    if (action == "save") {
        done = memory::saveCalFiles(storage, grid, checked);
        // A checked row whose calFileName is still empty after saving counts as a failure, even
        // when saveCalFiles itself returned success.
        for (std::size_t row = 0; row < grid.rows.size(); ++row) {
            if (checked[row] && grid.rows[row].calFileName.empty()) done = rvx::fail({});
        }
    } else if (action == "retrieve") {
        done = memory::retrieveCals(storage);
    } else if (action == "delete") {
        done = memory::deleteAllCals(storage, grid);
    }
    // The grid is printed after every action, failed ones included.
    printGrid(grid);
    return done ? kExitOk : kExitFailure;
}

}  // namespace

rvx::cli::Command calsCommand() {
    return {"cals",
            "list\nsave ROW=FILE... [--yes]\nretrieve FOLDER [--yes]\ndelete --yes",
            "list, save, retrieve or delete the cal files kept in the memory module",
            {{"--yes",
              {},
              "answer Yes to the questions (a file of another sensor, an existing "
              "folder, deleting)"}},
            runCals,
            "ROW is the row 0..5 of \"cals list\"; the files are saved in row order."};
}

}  // namespace rvxmod::cli
