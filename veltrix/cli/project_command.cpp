/*
 * Runs the `project` command: opens a project file without a window, prints its gradient table if
 * asked and writes its merged run as LAS. runProject first checks for exactly one file word, then
 * opens the project into a fresh job and state, and only then acts on the flags. The gradient
 * table is printed before the whole-opening check. The LAS export needs the project to have opened
 * whole and to hold a merged run.
 */
#include <filesystem>
#include <iostream>
#include <string>

#include "veltrix/cli/cli_commands.h"
#include "veltrix/cli/project_opening.h"
#include "veltrix/cli/run_las_output.h"
#include "veltrix/project/project_run_curves.h"

namespace veltrix::cli {
namespace {

// One entry per well information row, taken from the value column in row order.
std::vector<std::string> wellValuesOf(const WellInfo& info) {
    std::vector<std::string> values;
    for (int row = 0; row < info.rowCount(); ++row) {
        values.push_back(info.cell(row, WellInfo::ValueColumn));
    }
    return values;
}

void printGradients(const StopGradients& gradients) {
    const GradientTable& table = gradients.table;
    std::cout << "Stop\tDepth\tTVD\tPressure\tP. Grad.\tTemperature\tT. Grad.\n";
    // Printing stops at the smaller count, so table rows past the stop count, or stops past the
    // table's rows, are not printed.
    const int stops = std::min(gradients.stops.stopCount(), table.rowCount());
    for (int row = 0; row < stops; ++row) {
        for (int column = 0; column < GradientTable::columnCount; ++column) {
            std::cout << (column > 0 ? "\t" : "") << table.cell(row, column);
        }
        std::cout << "\n";
    }
}

int exportRun(const Job& job, const OpenedProject& opened, const WellInfo& wellInfo,
              const std::string& lasFile) {
    if (job.mergeRun.empty()) return failure("the project holds no merged run to write as LAS");
    const LasSource source{projectRunCurves(job, opened.styles), wellValuesOf(wellInfo)};
    return writeRunLas(job, source, lasFile);
}

// Opens the project as the window does, then writes the run and prints the gradients asked for.
int runProject(const rvx::cli::Invocation& invocation) {
    const rvx::cli::Arguments& args = invocation.args();
    if (args.words().size() != 1) return invocation.usageError("give one project file");
    Job job;
    job.includePseudoDensity = args.has("--pseudo-density");
    ProjectState state;
    const CliProjectOpening opening = openProjectWithoutWindow(args.words().front(), job, state);
    if (!opening.opened) return kExitFailure;
    std::cout << "project: " << opening.opened->name << "\n";
    // Printed even when the project did not open whole, since that check comes after.
    if (args.has("--gradients")) printGradients(state.gradients);
    if (!opening.whole) return failure("the project did not open whole; no LAS written");
    if (const auto lasFile = args.value("--las"))
        return exportRun(job, *opening.opened, state.wellInfo, *lasFile);
    return kExitOk;
}

}  // namespace

rvx::cli::Command projectCommand() {
    // In order: the command word, the usage line, the summary, the options with their help, the
    // function that runs the command and the longer help text.
    return {"project",
            "FILE.rep|FILE.spr [--las OUT.las] [--pseudo-density] [--gradients]",
            "open a project as the window does, write its run as LAS, print its gradients",
            {{"--las", "OUT.las", "write the project's merged run; an existing file is replaced"},
             {"--pseudo-density", "", "add the pseudo-density and differential temperature"},
             {"--gradients", "", "print the gradient table, one line per stop"}},
            runProject,
            "The data files are read again from the paths the project keeps, or by name beside\n"
            "the project file; \"&Merge all\", the sync points and the stored run are replayed\n"
            "with the project's depth step, CCL gain and tool string. Any message about the\n"
            "project (a corrupt merge selection, a data file not found) ends in failure and\n"
            "no LAS file is written."};
}

}  // namespace veltrix::cli
