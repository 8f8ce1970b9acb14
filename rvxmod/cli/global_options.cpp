/*
 * Lists the options read before the command word, for help, and turns their parsed values into
 * GlobalOptions.
 */
#include "rvxmod/cli/global_options.h"

#include "common/number_parse.h"

namespace rvxmod::cli {

std::vector<rvx::cli::Option> globalOptionList() {
    return {
        {"--port", "DEVICE", "serial device of the tool string (default: every serial device)"},
        {"--baud", "230400|19200", "the one speed to try (default: 230400, then 19200)"},
        {"--preferences", "FILE",
         "preferences file to follow instead of the window's \"QZ_RVXMod.ini\""},
    };
}

GlobalOptions globalOptionsOf(const rvx::cli::Arguments& global) {
    GlobalOptions options;
    options.port = global.value("--port").value_or("");
    // A missing or unparsable --baud gives 0, which the GlobalOptions field reads as 230400 first,
    // then 19200.
    options.baud = rvx::parseInteger<int>(global.value("--baud").value_or("0")).value_or(0);
    options.preferences = global.value("--preferences").value_or("");
    return options;
}

}  // namespace rvxmod::cli
