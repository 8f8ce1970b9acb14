#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/cli_arguments.h"

namespace rvx::cli {

class Invocation;

// One command of a program: how it is written, what it does, its options and its handler.
struct Command {
    std::string_view name;
    std::string_view synopsis;  // the words after the command name; one line per form
    std::string_view summary;   // one line for the program's command list
    std::vector<Option> options;
    std::function<int(const Invocation&)> run;
    std::string_view notes = {};  // further lines for the command's own help
};

// A command-line program. A program without commands takes its options and words directly and
// runs `run`.
struct Program {
    std::string_view name;
    std::string_view summary;
    std::vector<Option> options;  // before the command word
    std::vector<Command> commands;
    std::string_view synopsis = {};                  // programs without commands
    std::function<int(const Invocation&)> run = {};  // programs without commands
    std::string_view notes = {};
};

// What a handler gets: the program's options, its command's options and words, and a way to
// report a command line that cannot be carried out.
class Invocation {
public:
    Invocation(const Program& program, const Command* command, const Arguments& global,
               const Arguments& args, std::ostream& err)
        : program_(program), command_(command), global_(global), args_(args), err_(err) {}

    const Arguments& global() const { return global_; }
    const Arguments& args() const { return args_; }
    // Prints the problem and the command's usage to stderr; answers kExitUsage.
    int usageError(std::string_view problem) const;

private:
    const Program& program_;
    const Command* command_;
    const Arguments& global_;
    const Arguments& args_;
    std::ostream& err_;
};

// Runs the command line of a program: "--help", "help [COMMAND]", "COMMAND --help" print usage
// to out and answer kExitOk; "--version" prints the version; a wrong command line prints the
// problem and usage to err and answers kExitUsage; otherwise the command's handler answers.
int runProgram(const Program& program, std::span<const std::string> words, std::ostream& out,
               std::ostream& err);

// The same for main's arguments, on stdout and stderr.
int runProgram(const Program& program, int argc, char** argv);

// The version the programs report.
std::string_view programVersion();

}  // namespace rvx::cli
