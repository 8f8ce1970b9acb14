#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "common/cli_arguments.h"
#include "common/result.h"
#include "rvxmod/calibration/cal_loading.h"
#include "rvxmod/download/identity_cal_source.h"
#include "rvxmod/download/tool_memory_cal_source.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/model/tool_string.h"

namespace rvxmod::cli {

using NamedCalFiles = std::map<std::string, std::filesystem::path>;

// The --cal IDENTITY=FILE options given; the error names one without its "=".
rvx::Result<NamedCalFiles> namedCalFilesOf(const rvx::cli::Arguments& args);

// Where a command line's calibrations come from: the named files first, then, when the
// preferences keep cal files on the tool, the files kept in the memory module. The loader is
// pointed at this source as if it were the tool's. All references must outlive the object.
class CommandLineCalFiles {
public:
    CommandLineCalFiles(const NamedCalFiles& named, CalLoadSettings& calibration,
                        link::ToolLink& link, const MemoryObj& memory);
    CommandLineCalFiles(const CommandLineCalFiles&) = delete;
    CommandLineCalFiles& operator=(const CommandLineCalFiles&) = delete;

    CalFileSource& source() { return files_; }

private:
    ToolMemoryCalSource toolFiles_;
    IdentityCalSource files_;
};

}  // namespace rvxmod::cli
