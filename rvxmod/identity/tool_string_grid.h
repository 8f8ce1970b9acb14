#pragma once

#include <string>
#include <vector>

#include "rvxmod/model/cal_file_status.h"
#include "rvxmod/model/tool_string.h"

namespace rvxmod::identity {

// One row of the Tool Info tool-string grid, as text.
struct ToolGridRow {
    std::string name;
    std::string identity;  // tool code and five-digit serial number
    std::string calDate;
    CalFileStatus calStatus = CalFileStatus::NotApplicable;
    std::string calStatusText;
    std::string firmwareDate;
};

struct ToolGrid {
    std::vector<ToolGridRow> rows;  // the memory module first when present
    int rowCount = 0;               // rows to show: at least 6
    std::string hint;               // set when there is no memory module
};

// The tool-string grid's content for the connected tool string.
ToolGrid UpdateToolChainGrid(const ConnectedToolString& toolString);

}  // namespace rvxmod::identity
