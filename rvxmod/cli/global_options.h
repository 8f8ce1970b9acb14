#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/cli_arguments.h"

namespace rvxmod::cli {

// Options that come before the command word.
struct GlobalOptions {
    std::string port;                   // serial device; empty: try the devices present
    int baud = 0;                       // 0: 230400 first, then 19200
    std::filesystem::path preferences;  // empty: the program's own preferences file
};

std::vector<rvx::cli::Option> globalOptionList();
GlobalOptions globalOptionsOf(const rvx::cli::Arguments& global);

}  // namespace rvxmod::cli
