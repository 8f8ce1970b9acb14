/*
 * Builds the Tool Info grid. A memory-module row comes first when the module is present; otherwise
 * a hint explains its absence. Then each tool gets a row with its calibration date,
 * calibration-file status and firmware date.
 */
#include "rvxmod/identity/tool_string_grid.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/model/cal_date_text.h"
#include "rvxmod/model/tool_identity.h"

namespace rvxmod::identity {

namespace {
constexpr int kMinimumRows = 6;
}  // namespace

ToolGrid UpdateToolChainGrid(const ConnectedToolString& toolString) {
    ToolGrid grid;
    // The memory row has no calibration, so both its date cell and its status cell show this text.
    const std::string notApplicable = calFileStatusText(CalFileStatus::NotApplicable);
    if (toolString.MemoryPresent) {
        const MemoryObj& memory = toolString.Memory;
        grid.rows.push_back({memory.Name, toolIdentityText(memory.Code, memory.SerialNumber),
                             notApplicable, CalFileStatus::NotApplicable, notApplicable,
                             dayNumberText(memory.FirmwareDate)});
    } else {
        grid.hint = rvx::trText(
            "ToolInfo",
            "There is no memory module present. Calibration files, program steps and Bad Block "
            "Table are all stored in the Memory Module.");
    }
    for (const ToolObj& tool : toolString.ToolChain) {
        const CalFileStatus status = calFileStatusOf(tool, toolString);
        // Tools that need no calibration show the not-applicable text for the date. Their file
        // status still comes from calFileStatusOf.
        grid.rows.push_back({tool.ToolName, toolIdentityText(tool),
                             tool.NeedsCal ? dayNumberText(tool.CalDate) : notApplicable, status,
                             calFileStatusText(status), dayNumberText(tool.FirmwareDate)});
    }
    grid.rowCount = std::max(kMinimumRows, static_cast<int>(grid.rows.size()));
    return grid;
}

}  // namespace rvxmod::identity
