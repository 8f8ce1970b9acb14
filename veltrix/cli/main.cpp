// veltrix-cli: the office-side operations without windows.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "veltrix/cli/cli_commands.h"

namespace veltrix::cli {

constexpr std::string_view kVersion = "1.89";

constexpr std::string_view kUsage =
    "usage: veltrix-cli COMMAND [ARGS...]\n"
    "commands:\n"
    "  info --depth FILE      kind, start, units, point count and depth range of a depth file\n"
    "  info --rvx FILE        kind, start, units, and per data set (Pressure, Temperature, CCL,\n"
    "  info --pressure FILE   BHT, Spinner) its point count and first and last time\n"
    "  info --ccl FILE\n"
    "  info --spinner FILE\n"
    "  shift (--depth|--rvx|--pressure|--ccl|--spinner) FILE --start \"yyyy/mm/dd hh:nn:ss\"\n"
    "                         writes a new start time into the file, as the Start Times form\n"
    "                         does; the file is replaced only when the whole rewrite succeeds\n"
    "  help, --help           this text\n"
    "  --version              the version\n";

int usageError(const std::string& message) {
    std::cerr << "veltrix-cli: " << message << "\n" << kUsage;
    return kExitUsage;
}

int failure(const std::string& message) {
    std::cerr << "veltrix-cli: " << message << "\n";
    return kExitFailure;
}

std::optional<DataKind> gaugeKindOfOption(const std::string& option) {
    if (option == "--rvx") return DataKind::Rvx;
    if (option == "--pressure") return DataKind::Pressure;
    if (option == "--ccl") return DataKind::Ccl;
    if (option == "--spinner") return DataKind::Spinner;
    return std::nullopt;
}

}  // namespace veltrix::cli

int main(int argc, char** argv) {
    using namespace veltrix::cli;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) return usageError("no command given");
    const std::string& command = words.front();
    const std::span<const std::string> rest(words.data() + 1, words.size() - 1);
    if (command == "help" || command == "--help") {
        std::cout << kUsage;
        return kExitOk;
    }
    if (command == "--version") {
        std::cout << "veltrix-cli " << kVersion << "\n";
        return kExitOk;
    }
    if (command == "info") return runInfoCommand(rest);
    if (command == "shift") return runShiftCommand(rest);
    return usageError("unknown command " + command);
}
