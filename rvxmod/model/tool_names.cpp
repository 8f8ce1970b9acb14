#include "rvxmod/model/tool_names.h"

#include "rvxmod/model/tool_types.h"

namespace rvxmod {
namespace {

void retranslate(TToolChain& tools) {
    for (ToolObj& tool : tools) {
        tool.ToolName = toolTypeName(tool.ToolType);
        tool.ToolCode = toolTypeCode(tool.ToolType);
    }
}

}  // namespace

void retranslateToolNames(ConnectedToolString& toolString) {
    retranslate(toolString.ToolChain);
    MemoryObj& memory = toolString.Memory;
    for (jobObj& job : memory.Jobs) retranslate(job.Tools);
    // A memory module never found has no name to follow.
    if (!memory.Name.empty()) {
        memory.Name = toolTypeName(kMemory);
        memory.Code = toolTypeCode(kMemory);
    }
}

}  // namespace rvxmod
