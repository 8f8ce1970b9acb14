/*
 * Turns --cal IDENTITY=FILE options into a map, and builds the combined calibration source for a
 * command line, switching the loader to the on-tool location.
 */
#include "rvxmod/cli/cal_file_flags.h"

namespace rvxmod::cli {

rvx::Result<NamedCalFiles> namedCalFilesOf(const rvx::cli::Arguments& args) {
    NamedCalFiles files;
    for (const std::string& cal : args.values("--cal")) {
        // Splits at the first '=', so "A7=cal=v2.dat" names "cal=v2.dat" for A7; a repeated
        // identity keeps its last file.
        const std::size_t equals = cal.find('=');
        if (equals == std::string::npos) return rvx::fail("--cal takes IDENTITY=FILE, not " + cal);
        files[cal.substr(0, equals)] = cal.substr(equals + 1);
    }
    return files;
}

namespace {

// Reads the location before the constructor points the loader at the combined source.
bool keptOnTool(const CalLoadSettings& calibration) {
    return calibration.location == CalFileLocation::OnTool;
}

}  // namespace

// toolFiles_ is declared before files_, so it is built before files_ keeps its address; with the
// computer location, files_ gets no tool source.
CommandLineCalFiles::CommandLineCalFiles(const NamedCalFiles& named, CalLoadSettings& calibration,
                                         link::ToolLink& link, const MemoryObj& memory)
    : toolFiles_(link, memory),
      files_(named, keptOnTool(calibration) ? &toolFiles_ : nullptr) {
    calibration.location = CalFileLocation::OnTool;
}

}  // namespace rvxmod::cli
