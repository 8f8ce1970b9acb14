/*
 * Classifies a tool's stored calibration file against the tool, and gives the status cell its
 * translated text and background colour.
 */
#include "rvxmod/model/cal_file_status.h"

#include "common/text_catalogue.h"

namespace rvxmod {

CalFileStatus calFileStatusOf(const ToolObj& tool, const ConnectedToolString& toolString) {
    // Memory is checked first, so without a memory module even a tool that needs no calibration
    // shows No Memory.
    if (!toolString.MemoryPresent) return CalFileStatus::NoMemory;
    if (!tool.NeedsCal) return CalFileStatus::NotApplicable;
    // The stored file is found by tool type and serial number, not by name.
    const StoredCalFile* file =
        findStoredCalFile(toolString.Memory, tool.ToolType, tool.SerialNumber);
    if (file == nullptr) return CalFileStatus::NotPresent;
    if (file->calDate == tool.CalDate) return CalFileStatus::Valid;
    // A stored date before the tool's is Expired; one after it is Error.
    return file->calDate < tool.CalDate ? CalFileStatus::Expired : CalFileStatus::Error;
}

std::string calFileStatusText(CalFileStatus status) {
    switch (status) {
        case CalFileStatus::NotApplicable:
            return rvx::trText("ToolInfo", "N/A");
        case CalFileStatus::NoMemory:
            return rvx::trText("ToolInfo", "No Memory");
        case CalFileStatus::NotPresent:
            return rvx::trText("ToolInfo", "Not present");
        case CalFileStatus::Valid:
            return rvx::trText("ToolInfo", "Valid");
        case CalFileStatus::Expired:
            return rvx::trText("ToolInfo", "Expired");
        case CalFileStatus::Error:
            return rvx::trText("ToolInfo", "Error ");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::optional<std::uint32_t> calFileStatusColour(CalFileStatus status) {
    switch (status) {
        case CalFileStatus::NotApplicable:
            return std::nullopt;
        case CalFileStatus::NoMemory:
            return 0xC0C0C0;
        case CalFileStatus::NotPresent:
            return 1432534;
        case CalFileStatus::Valid:
            return 910337;
        case CalFileStatus::Expired:
        // Expired and Error share one colour.
        case CalFileStatus::Error:
            return 4534781;
    }
    return std::nullopt;
}

}  // namespace rvxmod
