// rvxmod-cli battery: the Program page's battery calculator, its boxes given as flags.
#include <filesystem>
#include <iostream>
#include <variant>

#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/global_options.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/link/connect_sequence.h"
#include "rvxmod/link/serial_device_port.h"
#include "rvxmod/program/battery_calculator.h"
#include "rvxmod/program/current_draw_folder.h"
#include "rvxmod/program/prg_file.h"

namespace rvxmod::cli {
namespace {

// The calculator's boxes as the options give them, or the reason they are not usable.
std::variant<program::BatteryInputs, std::string> inputsOf(const rvx::cli::Arguments& args) {
    program::BatteryInputs in;
    const bool countsGiven = args.has("--ccl") || args.has("--rtd") || args.has("--rarod");
    // The counts and --connected exclude each other: --ccl 2 --connected is refused, while giving
    // neither leaves the counts empty.
    if (countsGiven && args.has("--connected")) {
        return std::string("give the counts or --connected");
    }
    // Absent counts become empty strings, because the calculator gets the boxes as text, as the
    // page would hold them.
    in.cclCount = args.value("--ccl").value_or("");
    in.rtdCount = args.value("--rtd").value_or("");
    in.rarodCount = args.value("--rarod").value_or("");
    const auto temperature = args.value("--temp");
    if (!temperature) return std::string("give --temp T");
    in.temperature = *temperature;
    in.degF = args.has("--degf");
    // Exactly one length source is allowed: --hours 10 --prg job.prg counts 2 and is refused.
    const int lengths = static_cast<int>(args.has("--hours")) +
                        static_cast<int>(args.has("--days")) + static_cast<int>(args.has("--prg"));
    if (lengths != 1) return std::string("give one of --hours, --days, --prg");
    in.days = args.has("--days");
    // With --prg neither flag is set, so days stays false and the length stays empty until
    // lengthOfProgramFile fills it.
    in.jobLength = args.value(in.days ? "--days" : "--hours").value_or("");
    in.capacity = args.value("--capacity").value_or("");
    return in;
}

// "Use Connected Tool Chain": the sensor counts of the tool string on the line.
bool countConnectedSensors(const GlobalOptions& options, program::BatteryInputs& in,
                           rvx::UserPort& user) {
    link::SteadyClock clock;
    link::SerialDevicePort port(clock);
    link::ToolLink toolLink(port, clock);
    ConnectedToolString toolString;
    // Opens its own clock, serial port and link for this one connection, and they live only for
    // this call.
    if (!link::connectToolString(toolLink, toolString, user, connectOptionsFor(options))
             .connected) {
        return false;
    }
    // The counts are written as text into the same boxes the flags would fill.
    const program::SensorCounts counts = program::connectedSensorCounts(toolString.ToolChain);
    in.cclCount = std::to_string(counts.ccl);
    in.rtdCount = std::to_string(counts.rtd);
    in.rarodCount = std::to_string(counts.rarod);
    return true;
}

// "Use Program Grid": the job length of a program file, as the page writes it into the edit.
bool lengthOfProgramFile(const std::string& path, program::BatteryInputs& in, rvx::UserPort& user) {
    const auto grid = program::loadPrgFile(path);
    // A load error is carried into the hours result, so one check reports either failure.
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
    // On Linux, /proc/self/exe links to the running executable; if it cannot be read, the working
    // folder is used instead.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

void printResult(const program::BatteryResult& result) {
    std::cout << program::chargeUsedLabel() << " " << program::chargeUsedText(result) << "\n";
    // Without a remaining figure, only the charge used is printed.
    if (!result.remaining) return;
    // A negative remainder prints the caution text, so no negative percentage is ever printed.
    if (*result.remaining < 0) {
        std::cout << program::cautionText() << "\n";
    } else {
        std::cout << program::remainingLabel() << " " << program::Round(*result.remaining) << "%\n";
    }
}

int runBattery(const rvx::cli::Invocation& invocation) {
    const rvx::cli::Arguments& args = invocation.args();
    auto parsed = inputsOf(args);
    // Option problems are reported as usage errors before anything is opened.
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        return invocation.usageError(*problem);
    }
    // Positional words are checked after the options, so an option problem is reported first.
    if (!args.words().empty()) return invocation.usageError("battery takes only options");
    program::BatteryInputs& in = std::get<program::BatteryInputs>(parsed);
    ConsoleUserPort user;
    // The current-draw tables are looked up from the program's folder and the working folder.
    program::BatteryCalculator calculator(program::LoadCurrentDrawFiles(
        program::currentDrawFolder(programFolder(), std::filesystem::current_path())));
    // The program file is read before any connection, so a bad file fails without touching the
    // line.
    if (const auto prg = args.value("--prg"); prg && !lengthOfProgramFile(*prg, in, user)) {
        return kExitFailure;
    }
    if (args.has("--connected") &&
        !countConnectedSensors(globalOptionsOf(invocation.global()), in, user)) {
        return kExitFailure;
    }
    // The temperature range is printed before the calculation, in the unit the job temperature is
    // given in.
    const program::TemperatureRange range = calculator.shownRange(in.degF);
    std::cout << program::minText(range) << "  " << program::maxText(range) << " "
              << program::temperatureUnitText(in.degF) << "\n";
    const auto result = calculator.Calculate(in, user);
    // An empty result exits with failure and prints nothing more.
    if (!result) return kExitFailure;
    printResult(*result);
    return kExitOk;
}

}  // namespace

// Registers the usage line, summary, option table, runner and help text under the name battery.
rvx::cli::Command batteryCommand() {
    return {"battery",
            "(--ccl N --rtd N --rarod N | --connected) --temp T [--degf] "
            "(--hours H | --days D | --prg FILE) [--capacity AH]",
            "estimate the battery charge a job uses and what is left",
            {
                {"--ccl", "N", "CCL tools in the string"},
                {"--rtd", "N", "RTD tools in the string"},
                {"--rarod", "N", "RarodIdirura gauges in the string"},
                {"--connected", {}, "count the sensors of the tool string on the line"},
                {"--temp", "T", "job temperature, degrees C (a leading minus is taken)"},
                {"--degf", {}, "the job temperature is in degrees F"},
                {"--hours", "H", "job length in hours"},
                {"--days", "D", "job length in days"},
                {"--prg", "FILE", "job length of a program file: its durations added up"},
                {"--capacity", "AH", "battery capacity in ampere-hours"},
            },
            runBattery,
            "The current-draw tables come from the \"Current Draw Files\" folder next to the\n"
            "program. A quarter of the capacity is taken as self-discharge."};
}

}  // namespace rvxmod::cli
