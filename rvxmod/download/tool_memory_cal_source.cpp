/*
 * Answers calibration-file requests from the connected memory module: getToolsCalBlock gets the
 * module's stored-file table, and MakeCalFile gets the link.
 */
#include "rvxmod/download/tool_memory_cal_source.h"

#include "rvxmod/memory/cal_slots.h"

namespace rvxmod {

int ToolMemoryCalSource::calBlockOf(std::uint32_t toolType, std::int32_t serialNumber) const {
    return memory::getToolsCalBlock(memory_, static_cast<std::int32_t>(toolType), serialNumber);
}

rvx::Status ToolMemoryCalSource::MakeCalFile(int block, const std::filesystem::path& file) {
    return memory::MakeCalFile(link_, block, file);
}

}  // namespace rvxmod
