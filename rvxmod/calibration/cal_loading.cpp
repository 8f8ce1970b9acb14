/*
 * Loads calibration converters into each tool of a chain that needs one, either by extracting the
 * tool's block from the source into a temporary file or by asking the user for a file. Every
 * tool's earlier calibration is cleared first, and a failed extraction or load clears it again and
 * reports raw counts. The first failure or cancel ends the run with false. LoadSingleToolCal does
 * the same for the tool at one index, warning that it is picking a file mid-job.
 */
#include "rvxmod/calibration/cal_loading.h"

#include <string>
#include <system_error>
#include <vector>

#include "common/text_catalogue.h"
#include "rvxmod/calibration/temp_cal_files.h"
#include "rvxmod/model/tool_identity.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod {
namespace {

constexpr const char* kContext = "rvxmod::CalLoading";

std::string tr(const char* text) {
    return rvx::trText(kContext, text);
}

std::vector<std::string> fileFilters(const ToolObj& tool) {
    const std::string calFiles = tr("Cal Data files ");
    const std::string anyFiles = tr("any files") + " (*.*)";
    // RTD tools are offered only .tdat files; every other tool gets .dat and .tdat, and each list
    // ends with any files.
    if (tool.ToolType == kRTD) return {calFiles + " (*.tdat)", anyFiles};
    return {calFiles + " (*.dat)", calFiles + " (*.tdat)", anyFiles};
}

// The dialog of the "On Tool" location: titled with the tool, file name box empty.
rvx::FileChoice onToolChoice(const ToolObj& tool) {
    return {tool.ToolName + " " + toolIdentityText(tool), {}, fileFilters(tool)};
}

rvx::FileChoice onComputerChoice(const ToolObj& tool, const std::string& serialText) {
    return {tr("Dat file for Tool ") + tool.ToolName + serialText, tr("Cal Data files "),
            fileFilters(tool)};
}

// The tool's file name and every converter a previous load left, so a tool that fails to load, or
// loads by the other method, never converts with a stale calibration.
void clearCalibration(ToolObj& tool) {
    tool.CalFileName.clear();
    tool.PressureCal.reset();
    tool.TemperatureCal.reset();
    tool.PressureCoef.reset();
    tool.TemperatureCoef.reset();
}

void reportRawCounts(rvx::UserPort& port) {
    port.showNotice(tr("Saving raw counts"));
}

void reportFailedLoad(ToolObj& tool, const rvx::Error& error, rvx::UserPort& port) {
    // The message names raw counts because clearCalibration leaves the tool with no converter.
    port.showError(tr("Invalid dat file! ") + tr("Saving raw counts") + "\n" + error.message);
    clearCalibration(tool);
}

bool loadInto(ToolObj& tool, const std::filesystem::path& file, CalculationMethod method,
              rvx::UserPort& port) {
    const rvx::Status loaded = attachConverter(tool, file, method, port);
    if (!loaded) {
        reportFailedLoad(tool, loaded.error(), port);
        return false;
    }
    // The name is set only after the converter attached, so a failed load leaves it empty.
    tool.CalFileName = file.string();
    return true;
}

bool extractAndLoad(ToolObj& tool, int block, const std::filesystem::path& file,
                    const CalLoadSettings& settings, CalFileSource& source, rvx::UserPort& port) {
    const rvx::Status extracted = source.MakeCalFile(block, file);
    if (!extracted) {
        reportFailedLoad(tool, extracted.error(), port);
        return false;
    }
    return loadInto(tool, file, settings.method, port);
}

}  // namespace

bool loadCalsToToolChain(TToolChain& chain, const CalLoadSettings& settings, CalFileSource& source,
                         rvx::UserPort& port) {
    const bool onTool = settings.location == CalFileLocation::OnTool;
    for (ToolObj& tool : chain) {
        clearCalibration(tool);
        // A tool that needs no calibration stays cleared, and the loop goes on.
        if (!tool.NeedsCal) continue;
        if (onTool) {
            tool.CalBlockIndex = source.calBlockOf(tool.ToolType, tool.SerialNumber);
            // A negative block means the source keeps no calibration for this type and serial
            // number.
            if (tool.CalBlockIndex >= 0) {
                std::error_code ignored;  // a folder that cannot be made fails the extraction
                std::filesystem::create_directories(tempCalFolder(settings.startupDirectory),
                                                    ignored);
                const std::filesystem::path file = tempCalFileName(
                    settings.startupDirectory, tool.CalBlockIndex, tool.ToolType == kRTD);
                // One failed tool ends the chain's load with false, and the tools after it are not
                // visited.
                if (!extractAndLoad(tool, tool.CalBlockIndex, file, settings, source, port))
                    return false;
                continue;
            }
            // Cancel leaves the tool without calibration and stops the chain; Yes falls through to
            // a file dialog titled with the tool.
            if (!port.askYesCancel(tr("There is no cal file for tool: ") + tool.ToolName +
                                   toolIdentityText(tool) +
                                   tr(". Do you want to load a cal file?"))) {
                reportRawCounts(port);
                return false;
            }
        }
        // Reached for every tool when loading from the computer, and for an on-tool load only
        // after a Yes above.
        const auto file = port.chooseOpenFile(
            onTool ? onToolChoice(tool) : onComputerChoice(tool, toolIdentityText(tool)));
        if (!file) {
            reportRawCounts(port);
            return false;
        }
        if (!loadInto(tool, *file, settings.method, port)) return false;
    }
    return true;
}

bool LoadSingleToolCal(std::size_t index, TToolChain& chain, const CalLoadSettings& settings,
                       CalFileSource& source, rvx::UserPort& port) {
    // An index past the end loads nothing and reports failure.
    if (index >= chain.size()) return false;
    ToolObj& tool = chain[index];
    clearCalibration(tool);
    if (!tool.NeedsCal) return true;
    const bool onTool = settings.location == CalFileLocation::OnTool;
    const std::string serialText = std::to_string(tool.SerialNumber);
    if (onTool) {
        const int block = source.calBlockOf(tool.ToolType, tool.SerialNumber);
        // Here the extracted file goes straight under the startup directory as <block>.dat, not
        // into the temporary cal folder the chain load uses.
        if (block >= 0)
            return extractAndLoad(tool, block,
                                  settings.startupDirectory / (std::to_string(block) + ".dat"),
                                  settings, source, port);
    }
    port.showWarning(tr("Tool ") + tool.ToolName + serialText +
                     tr(" resurrected mid-job. Press OK to select a Cal file."));
    const auto file =
        port.chooseOpenFile(onTool ? onToolChoice(tool) : onComputerChoice(tool, serialText));
    if (!file) {
        // On cancel, only the on-tool location announces raw counts; the computer location returns
        // quietly.
        if (onTool) reportRawCounts(port);
        return false;
    }
    return loadInto(tool, *file, settings.method, port);
}

}  // namespace rvxmod
