/*
 * Makes a temp folder named after the process id and removes it with all its contents when
 * destroyed; filesystem errors are kept in error_, not thrown.
 */
#include "rvxmod/cli/run_folder.h"

#include <unistd.h>

#include <string>

namespace rvxmod::cli {

RunFolder::RunFolder()
    : path_(std::filesystem::temp_directory_path() / ("rvxmod-cli-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_, error_);
}

RunFolder::~RunFolder() {
    std::filesystem::remove_all(path_, error_);
}

}  // namespace rvxmod::cli
