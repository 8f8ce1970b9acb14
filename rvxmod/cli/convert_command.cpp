// rvxmod-cli convert: raw counts from stdin to engineering values on stdout, through the same
// loading path a download uses.
#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "common/fixed_text.h"
#include "common/number_parse.h"
#include "rvxmod/calibration/cal_converter.h"
#include "rvxmod/calibration/coef_fit.h"
#include "rvxmod/calibration/fit_residuals.h"
#include "rvxmod/calibration/temp_cal.h"
#include "rvxmod/calibration/wave_cal.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod::cli {
namespace {

// Printed in place of a temperature conversion that gives no value.
constexpr double kNoValue = -999.25;

// The defaults here are what a run uses when --method, --precision, --level or --rate is absent.
struct ConvertOptions {
    std::string calFile;
    CalculationMethod method = CalculationMethod::Coefficients;
    bool residuals = false;
    TPrec precision = TPrec::PrecisionOn;
    int level = 4;
    int rate = 10;
};

// The options given, or the reason they are not usable.
std::variant<ConvertOptions, std::string> optionsOf(const rvx::cli::Arguments& args) {
    ConvertOptions options;
    if (!args.words().empty()) return "unexpected word " + args.words().front();
    options.calFile = args.value("--cal").value_or("");
    if (options.calFile.empty()) return std::string("--cal FILE is required");
    // Any --method other than "wavecal", or no --method at all, keeps Coefficients.
    if (args.value("--method") == "wavecal") options.method = CalculationMethod::WaveCal;
    options.residuals = args.has("--residuals");
    const std::string precision = args.value("--precision").value_or("on");
    // A --precision word that is not "none" or "adv" falls back to PrecisionOn, just like "on".
    options.precision = precision == "none"  ? TPrec::None
                        : precision == "adv" ? TPrec::PrecisionOnAdv
                                             : TPrec::PrecisionOn;
    // Both integer flags are handled by one loop through member pointers. An absent flag keeps its
    // default; a malformed one is reported with the flag's name and its text.
    for (const auto& [name, field] :
         {std::pair{"--level", &options.level}, std::pair{"--rate", &options.rate}}) {
        const auto text = args.value(name);
        if (!text) continue;
        const auto value = rvx::parseInteger<int>(*text);
        if (!value) return std::string(name) + " takes a whole number, not " + *text;
        *field = *value;
    }
    return options;
}

std::string number(double value) {
    std::array<char, 40> text{};
    // General notation with 17 significant digits is enough to read the same double back, and 40
    // characters hold the longest such text.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::general, 17);
    return std::string(text.data(), result.ptr);
}

// The numbers of one input line, separated by blanks.
std::optional<std::vector<double>> numbersOf(std::string_view line) {
    std::vector<double> numbers;
    // After each number the rest of the line is left-trimmed, so runs of blanks count as one
    // separator: "  12.5\t 3 " gives {12.5, 3}. Any token that does not parse rejects the whole
    // line.
    for (line = rvx::trim(line); !line.empty(); line = rvx::trimLeft(line)) {
        // find returns npos for a missing blank, so min picks the nearer one, or npos when the
        // number ends the line; the min on the prefix removal then takes the rest.
        const std::size_t end = std::min(line.find(' '), line.find('\t'));
        const std::optional<double> value = rvx::parseDouble(line.substr(0, end));
        if (!value) return std::nullopt;
        numbers.push_back(*value);
        line.remove_prefix(std::min(end, line.size()));
    }
    return numbers;
}

// Feeds every non-empty stdin line of `width` numbers to `convert`; a bad line ends the run.
template <class Convert>
int convertLines(std::size_t width, Convert convert) {
    std::string line;
    // lineNumber counts blank lines too, so the error names the line's real position in the input.
    for (int lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        if (rvx::trim(line).empty()) continue;
        const auto numbers = numbersOf(line);
        // The wrong count, such as one number for a pressure file, stops the run at that line; the
        // lines before it have already been printed.
        if (!numbers || numbers->size() != width) {
            std::cerr << "rvxmod-cli convert: input line " << lineNumber << " needs " << width
                      << (width == 1 ? " number\n" : " numbers\n");
            return kExitFailure;
        }
        std::cout << convert(*numbers) << "\n";
    }
    return kExitOk;
}

int convertTemperatures(const ToolObj& tool, const ConvertOptions& options) {
    // Works on a local TTempCal, so the precision settings below are applied to it rather than to
    // the tool's.
    TTempCal cal = *tool.TemperatureCal;
    cal.setPrecision(options.precision);
    cal.setPrecisionLevel(options.level);
    cal.setPrecisionRate(options.rate);
    // The point count is checked only after the settings are applied; fewer than two points ends
    // the run before any input is read.
    if (cal.pointCount() < 2) {
        std::cerr << "rvxmod-cli convert: " << options.calFile << " holds fewer than two points\n";
        return kExitFailure;
    }
    return convertLines(1, [&](const std::vector<double>& n) {
        return number(cal.Convert(n[0]).value_or(kNoValue));
    });
}

int convertPressures(const ToolObj& tool) {
    return convertLines(2, [&](const std::vector<double>& n) {
        // With a PressureCal the pair is converted to P and T in one call; otherwise the pressure
        // and temperature coefficient sets are each evaluated on the same X Y pair.
        if (tool.PressureCal) {
            const PressureTemperature pt = tool.PressureCal->Convert(n[0], n[1]);
            return number(pt.P) + " " + number(pt.T);
        }
        return number(CalculateCof(*tool.PressureCoef, n[0], n[1])) + " " +
               number(CalculateCof(*tool.TemperatureCoef, n[0], n[1]));
    });
}

// Largest differences of both methods at the file's own calibration points.
int printResiduals(const std::string& calFile) {
    const rvx::Result<DatFile> file = readDatFile(calFile);
    if (!file) {
        std::cerr << "rvxmod-cli convert: " << file.error().message << "\n";
        return kExitFailure;
    }
    int status = kExitOk;
    // Both methods are tried independently, so one failing still lets the other print. Either
    // failure makes the exit status kExitFailure.
    const auto pressure = MakeCoefFile(*file, false);
    const auto temperature = MakeCoefFile(*file, true);
    if (pressure && temperature) {
        std::cout << "coefficients P " << number(largestResidual(*pressure, *file, false)) << " T "
                  << number(largestResidual(*temperature, *file, true)) << "\n";
    } else {
        // When both coefficient fits fail, only the pressure error is reported.
        std::cerr << "coefficients: " << (pressure ? temperature.error() : pressure.error()).message
                  << "\n";
        status = kExitFailure;
    }
    const auto wave = TWaveCal::fromPoints(file->points, calFile);
    if (wave) {
        const PressureTemperature residuals = largestResiduals(*wave, *file);
        std::cout << "wavecal P " << number(residuals.P) << " T " << number(residuals.T) << "\n";
    } else {
        std::cerr << "wavecal: " << wave.error().message << "\n";
        status = kExitFailure;
    }
    return status;
}

int runConvert(const rvx::cli::Invocation& invocation) {
    const auto parsed = optionsOf(invocation.args());
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        return invocation.usageError(*problem);
    }
    const ConvertOptions& options = std::get<ConvertOptions>(parsed);
    // The type is chosen by extension alone: a case-insensitive "tdat" after the last dot means
    // temperature ("probe.TDAT"), and anything else, including no dot, means pressure.
    const std::size_t dot = options.calFile.rfind('.');
    const bool rtd =
        dot != std::string::npos &&
        rvx::equalsIgnoringCase(std::string_view(options.calFile).substr(dot + 1), "tdat");
    if (options.residuals) {
        // Checked before any file is read, since residuals are computed only for pressure files.
        if (rtd) return invocation.usageError("--residuals applies to .dat files");
        return printResiduals(options.calFile);
    }

    ToolObj tool;
    // The type is set before attachConverter receives the tool: kRTD for .tdat files, kPiezo
    // otherwise.
    tool.ToolType = rtd ? kRTD : kPiezo;
    ConsoleUserPort port;
    const rvx::Status loaded = attachConverter(tool, options.calFile, options.method, port);
    if (!loaded) {
        std::cerr << "rvxmod-cli convert: " << loaded.error().message << "\n";
        return kExitFailure;
    }
    return rtd ? convertTemperatures(tool, options) : convertPressures(tool);
}

}  // namespace

rvx::cli::Command convertCommand() {
    return {"convert",
            "--cal FILE.dat [--method coefficients|wavecal] [--residuals]\n"
            "--cal FILE.tdat [--precision none|on|adv] [--level L] [--rate R]",
            "convert raw counts read from stdin with a calibration file",
            {
                {"--cal", "FILE", "the calibration file (.dat pressure, .tdat temperature)"},
                {"--method", "coefficients|wavecal", "pressure conversion (default coefficients)"},
                {"--residuals", {}, "print each method's largest miss at the file's own points"},
                {"--precision", "none|on|adv", "temperature precision mode (default on)"},
                {"--level", "L", "precision level (default 4)"},
                {"--rate", "R", "precision rate (default 10)"},
            },
            runConvert,
            "A .dat file reads \"X Y\" per line and prints \"P T\"; a .tdat file reads counts\n"
            "and prints degrees C; 17 significant digits, -999.25 where there is no value."};
}

}  // namespace rvxmod::cli
