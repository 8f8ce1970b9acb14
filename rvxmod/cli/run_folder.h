#pragma once

#include <filesystem>
#include <system_error>

namespace rvxmod::cli {

// A folder of this run for the calibration files taken from the tool, removed at the end.
class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::error_code error_;
};

}  // namespace rvxmod::cli
