// rvxmod-cli battery: the Program page's battery calculator, its boxes given as flags.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <variant>

#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/link/connect_sequence.h"
#include "rvxmod/link/serial_device_port.h"
#include "rvxmod/program/battery_calculator.h"
#include "rvxmod/program/current_draw_folder.h"
#include "rvxmod/program/prg_file.h"

namespace rvxmod::cli {
namespace {

struct BatteryArgs {
    program::BatteryInputs inputs;
    bool connected = false;
    bool countsGiven = false;
    std::string prg;
    int lengthsGiven = 0;
};

int usage(const std::string& problem) {
    std::cerr << "rvxmod-cli battery: " << problem << "\n"
              << "usage: rvxmod-cli [--port DEVICE] battery (--ccl N --rtd N --rarod N | "
                 "--connected)\n"
                 "         --temp T [--degf] (--hours H | --days D | --prg FILE) [--capacity AH]\n";
    return kExitUsage;
}

bool applyValue(BatteryArgs& args, const std::string& word, const std::string& value) {
    program::BatteryInputs& in = args.inputs;
    if (word == "--ccl" || word == "--rtd" || word == "--rarod") {
        (word == "--ccl" ? in.cclCount : word == "--rtd" ? in.rtdCount : in.rarodCount) = value;
        args.countsGiven = true;
    } else if (word == "--temp") {
        in.temperature = value;
    } else if (word == "--hours" || word == "--days") {
        in.jobLength = value;
        in.days = word == "--days";
        ++args.lengthsGiven;
    } else if (word == "--prg") {
        args.prg = value;
        ++args.lengthsGiven;
    } else if (word == "--capacity") {
        in.capacity = value;
    } else {
        return false;
    }
    return true;
}

std::variant<BatteryArgs, std::string> parseArgs(std::span<const std::string> words) {
    BatteryArgs args;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--connected" || words[i] == "--degf") {
            (words[i] == "--connected" ? args.connected : args.inputs.degF) = true;
            continue;
        }
        if (i + 1 >= words.size()) return words[i] + " needs a value";
        if (!applyValue(args, words[i], words[i + 1])) return "unknown option " + words[i];
        ++i;
    }
    if (args.connected && args.countsGiven) return std::string("give the counts or --connected");
    if (args.inputs.temperature.empty()) return std::string("give --temp T");
    if (args.lengthsGiven != 1) return std::string("give one of --hours, --days, --prg");
    return args;
}

// "Use Connected Tool Chain": the sensor counts of the tool string on the line.
bool countConnectedSensors(const GlobalOptions& options, program::BatteryInputs& in,
                           rvx::UserPort& user) {
    link::SteadyClock clock;
    link::SerialDevicePort port(clock);
    link::ToolLink toolLink(port, clock);
    ConnectedToolString toolString;
    if (!link::connectToolString(toolLink, toolString, user, connectOptionsFor(options))
             .connected) {
        return false;
    }
    const program::SensorCounts counts = program::connectedSensorCounts(toolString.ToolChain);
    in.cclCount = std::to_string(counts.ccl);
    in.rtdCount = std::to_string(counts.rtd);
    in.rarodCount = std::to_string(counts.rarod);
    return true;
}

// "Use Program Grid": the job length of a program file, as the page writes it into the edit.
bool lengthOfProgramFile(const std::string& path, program::BatteryInputs& in, rvx::UserPort& user) {
    const auto grid = program::loadPrgFile(path);
    const auto hours = grid ? program::programGridHours(*grid) : rvx::Result<double>(grid.error());
    if (!hours) {
        user.showError(hours.error().message);
        return false;
    }
    in.jobLength = program::jobLengthText(*hours, false);
    return true;
}

std::filesystem::path programFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

void printResult(const program::BatteryResult& result) {
    std::cout << program::chargeUsedLabel() << " " << program::chargeUsedText(result) << "\n";
    if (!result.remaining) return;
    if (*result.remaining < 0) {
        std::cout << program::cautionText() << "\n";
    } else {
        std::cout << program::remainingLabel() << " " << program::Round(*result.remaining) << "%\n";
    }
}

}  // namespace

int runBatteryCommand(const GlobalOptions& options, std::span<const std::string> words) {
    auto parsed = parseArgs(words);
    if (const auto* problem = std::get_if<std::string>(&parsed)) return usage(*problem);
    BatteryArgs& args = std::get<BatteryArgs>(parsed);
    ConsoleUserPort user;
    program::BatteryCalculator calculator(program::LoadCurrentDrawFiles(
        program::currentDrawFolder(programFolder(), std::filesystem::current_path())));
    if (!args.prg.empty() && !lengthOfProgramFile(args.prg, args.inputs, user)) return kExitFailure;
    if (args.connected && !countConnectedSensors(options, args.inputs, user)) return kExitFailure;
    const program::TemperatureRange range = calculator.shownRange(args.inputs.degF);
    std::cout << program::minText(range) << "  " << program::maxText(range) << " "
              << program::temperatureUnitText(args.inputs.degF) << "\n";
    const auto result = calculator.Calculate(args.inputs, user);
    if (!result) return kExitFailure;
    printResult(*result);
    return kExitOk;
}

}  // namespace rvxmod::cli
