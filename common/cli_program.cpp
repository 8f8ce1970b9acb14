/*
 * Prints usage text and dispatches a command line. A program without commands goes to
 * `runWithoutCommands`. Otherwise `runProgram` reads the leading options, with --help and
 * --version added, then takes the next word as "help" or a command name, and `runCommand` parses
 * that command's own options before calling its handler. Help goes to `out` with `kExitOk`; a
 * wrong command line goes to `err` as the problem plus the synopsis, with `kExitUsage`. The
 * `Invocation` given to a handler refers to `Arguments` objects local to these functions, so it is
 * valid only during the handler call.
 */
#include "common/cli_program.h"

#include <algorithm>
#include <iostream>
#include <ostream>

namespace rvx::cli {
namespace {

constexpr std::string_view kHelp = "--help";
constexpr std::string_view kVersion = "--version";
constexpr std::size_t kDescriptionColumn = 28;

// One line of a list: a name and its description in a column; a long name gets a line of its own.
void printListed(std::ostream& out, std::string_view name, std::string_view description) {
    out << "  " << name;
    const std::size_t used = name.size() + 2;
    // Keeps at least two spaces before the description. A name longer than 24 characters pushes
    // the description to the next line at column 28. For example, "--out DIR" uses 11 columns and
    // is padded with 17 spaces.
    if (used + 2 > kDescriptionColumn) {
        out << "\n" << std::string(kDescriptionColumn, ' ');
    } else {
        out << std::string(kDescriptionColumn - used, ' ');
    }
    out << description << "\n";
}

void printOptions(std::ostream& out, std::span<const Option> options) {
    if (options.empty()) return;
    out << "options:\n";
    for (const Option& option : options) {
        std::string name(option.name);
        if (!option.valueName.empty()) name += " " + std::string(option.valueName);
        // "..." marks an option that may be given more than once.
        if (option.repeatable) name += "...";
        printListed(out, name, option.description);
    }
}

// Each line of a synopsis, after the given prefix; later lines aligned under the first.
void printSynopsis(std::ostream& out, std::string_view prefix, std::string_view synopsis) {
    std::string_view lead = "usage: ";
    while (true) {
        const std::size_t end = synopsis.find('\n');
        out << lead << prefix << synopsis.substr(0, end) << "\n";
        if (end == std::string_view::npos) return;
        synopsis.remove_prefix(end + 1);
        // Seven spaces match the width of "usage: ", so later forms line up under the first.
        lead = "       ";
    }
}

std::string globalSynopsis(const Program& program) {
    std::string text(program.name);
    for (const Option& option : program.options) {
        // Only the program's own options appear here; --help and --version are shown on a line of
        // their own.
        text += " [" + std::string(option.name);
        if (!option.valueName.empty()) text += " " + std::string(option.valueName);
        text += "]";
    }
    return text;
}

void printNotes(std::ostream& out, std::string_view notes) {
    // A newline is added only when the notes lack a final one, so there is never a blank line.
    if (!notes.empty()) out << notes << (notes.ends_with('\n') ? "" : "\n");
}

void printProgramSynopsis(const Program& program, std::ostream& out) {
    if (program.commands.empty()) {
        printSynopsis(out, std::string(program.name) + " ", program.synopsis);
        out << "       " << program.name << " help | --help | --version\n";
    } else {
        printSynopsis(out, globalSynopsis(program) + " ", "COMMAND [ARGS...]");
        out << "       " << program.name << " help [COMMAND] | --help | --version\n";
    }
}

void printProgramUsage(const Program& program, std::ostream& out) {
    printProgramSynopsis(program, out);
    out << program.summary << "\n";
    printOptions(out, program.options);
    if (!program.commands.empty()) {
        out << "commands:\n";
        for (const Command& command : program.commands)
            printListed(out, command.name, command.summary);
        out << "Run \"" << program.name << " help COMMAND\" for the options of a command.\n";
    }
    printNotes(out, program.notes);
}

// Every form of a command's synopsis, each beginning with the command's name.
void printCommandSynopsis(const Program& program, const Command& command, std::ostream& out) {
    std::string synopsis;
    std::string_view rest = command.synopsis;
    while (true) {
        const std::size_t end = rest.find('\n');
        synopsis += std::string(command.name);
        // An empty form line yields the bare command name with no trailing space. For example,
        // "FILE\n" for "cat" gives "cat FILE" then "cat".
        if (!rest.substr(0, end).empty()) synopsis += " " + std::string(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        synopsis += "\n";
        rest.remove_prefix(end + 1);
    }
    printSynopsis(out, globalSynopsis(program) + " ", synopsis);
}

void printCommandUsage(const Program& program, const Command& command, std::ostream& out) {
    printCommandSynopsis(program, command, out);
    out << command.summary << "\n";
    printOptions(out, command.options);
    printNotes(out, command.notes);
}

const Command* findCommand(const Program& program, std::string_view name) {
    const auto found = std::ranges::find(program.commands, name, &Command::name);
    return found == program.commands.end() ? nullptr : &*found;
}

bool asksForHelp(std::span<const std::string> words) {
    // Searches every word, so "--help" anywhere among a command's words shows that command's
    // usage, even after "--" or in a value position.
    return std::ranges::find(words, kHelp) != words.end();
}

// A usage error shows the problem and the synopsis; the help points to the rest.
int programUsageError(const Program& program, std::string_view problem, std::ostream& err) {
    err << program.name << ": " << problem << "\n";
    printProgramSynopsis(program, err);
    err << "Run \"" << program.name << " --help\" for more.\n";
    return kExitUsage;
}

int runHelp(const Program& program, std::span<const std::string> words, std::ostream& out,
            std::ostream& err) {
    if (words.empty()) {
        printProgramUsage(program, out);
        return kExitOk;
    }
    // More than one word after "help" is also reported as an unknown command, naming the first
    // word.
    const Command* command = words.size() == 1 ? findCommand(program, words[0]) : nullptr;
    if (command == nullptr) return programUsageError(program, "unknown command " + words[0], err);
    printCommandUsage(program, *command, out);
    return kExitOk;
}

// The program's options with --help and --version, which every program takes.
std::vector<Option> withStandardOptions(std::span<const Option> options) {
    std::vector<Option> all(options.begin(), options.end());
    // Aggregate order is name, value name, description; an empty value name makes these flags.
    all.push_back({kHelp, {}, "print this usage"});
    all.push_back({kVersion, {}, "print the version"});
    return all;
}

int runCommand(const Program& program, const Command& command, const Arguments& global,
               std::span<const std::string> words, std::ostream& out, std::ostream& err) {
    if (asksForHelp(words)) {
        printCommandUsage(program, command, out);
        return kExitOk;
    }
    const auto args = parseArguments(words, command.options);
    if (!args)
        return Invocation(program, &command, global, global, err).usageError(args.error().message);
    return command.run(Invocation(program, &command, global, *args, err));
}

int runWithoutCommands(const Program& program, std::span<const std::string> words,
                       std::ostream& out, std::ostream& err) {
    // Caught before parsing, because "help" would otherwise be a plain word passed to `run`.
    // "help" followed by other words still goes to `run`.
    if (words.size() == 1 && words[0] == "help") return runHelp(program, {}, out, err);
    const auto args = parseArguments(words, withStandardOptions(program.options));
    if (!args) return programUsageError(program, args.error().message, err);
    // --help is checked before --version, so a line with both prints the usage.
    if (args->has(kHelp)) return runHelp(program, {}, out, err);
    if (args->has(kVersion)) {
        out << program.name << " " << programVersion() << "\n";
        return kExitOk;
    }
    // A null command makes `usageError` print the program's usage. The same `Arguments` serves as
    // both global and command arguments.
    return program.run(Invocation(program, nullptr, *args, *args, err));
}

}  // namespace

int Invocation::usageError(std::string_view problem) const {
    // With no command, the report is the program's usage error.
    if (command_ == nullptr) return programUsageError(program_, problem, err_);
    err_ << program_.name << " " << command_->name << ": " << problem << "\n";
    printCommandSynopsis(program_, *command_, err_);
    err_ << "Run \"" << program_.name << " help " << command_->name << "\" for its options.\n";
    return kExitUsage;
}

int runProgram(const Program& program, std::span<const std::string> words, std::ostream& out,
               std::ostream& err) {
    if (program.commands.empty()) return runWithoutCommands(program, words, out, err);
    // Only options before the command word are global; later options belong to the command and are
    // parsed in `runCommand`.
    const auto leading = parseLeadingOptions(words, withStandardOptions(program.options));
    if (!leading) return programUsageError(program, leading.error().message, err);
    const Arguments& global = leading->arguments;
    if (global.has(kHelp)) return runHelp(program, {}, out, err);
    if (global.has(kVersion)) {
        out << program.name << " " << programVersion() << "\n";
        return kExitOk;
    }
    const std::span<const std::string> rest = words.subspan(leading->firstWord);
    // Reached when the words were all options, such as just "--out x", or there were no words.
    if (rest.empty()) return programUsageError(program, "no command given", err);
    if (rest[0] == "help") return runHelp(program, rest.subspan(1), out, err);
    const Command* command = findCommand(program, rest[0]);
    if (command == nullptr) return programUsageError(program, "unknown command " + rest[0], err);
    return runCommand(program, *command, global, rest.subspan(1), out, err);
}

int runProgram(const Program& program, int argc, char** argv) {
    // Skips `argv[0]`, the program's own name; `argc` must be at least 1.
    const std::vector<std::string> words(argv + 1, argv + argc);
    return runProgram(program, words, std::cout, std::cerr);
}

std::string_view programVersion() {
    // `RVX_VERSION` must expand to something a `string_view` can be built from.
    return RVX_VERSION;
}

}  // namespace rvx::cli
