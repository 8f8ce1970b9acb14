/*
 * Maps the numeric type codes tools report to a fixed seven-row table of properties and turns
 * names and codes into interface-language text through the "ToolTypes" catalogue. toolTypeInfo
 * searches the table linearly, and every other function here goes through it. A code with no row,
 * such as 10 or 99, gets a default-constructed ToolTypeInfo: not known, no calibration, no sample
 * bytes, named "Unrecognized". GetToolID runs the other way, comparing the translated name of each
 * row with the given text.
 */
#include "rvxmod/model/tool_types.h"

#include <algorithm>
#include <array>

#include "common/text_catalogue.h"

namespace rvxmod {

namespace {

struct ToolTypeRow {
    std::uint32_t type;
    ToolTypeInfo info;
};

// type, then: known, needs a cal when connected, needs a cal in a job, job sample bytes, name, code
constexpr std::array<ToolTypeRow, 7> kToolTypes{{
    {kZizorIrediz, {true, false, true, 12, "ZizorIrediz", ""}},
    {kCCL, {true, false, false, 4, "CCL", "RC"}},
    {kMemory, {true, false, false, 0, "Memory", "RL"}},
    {kRTD, {true, true, true, 4, "RTD", "RR"}},
    {kPiezo, {true, true, true, 7, "Piezo", "RZ"}},
    {kRarodIdirura, {true, true, true, 9, "RarodIdirura", "RP"}},
    {kSpinner, {true, false, false, 3, "Spinner", "RS"}},
}};

}  // namespace

ToolTypeInfo toolTypeInfo(std::uint32_t type) {
    const auto row = std::find_if(kToolTypes.begin(), kToolTypes.end(),
                                  [type](const ToolTypeRow& entry) { return entry.type == type; });
    // A miss returns the default ToolTypeInfo rather than failing, so callers always get a name to
    // show.
    return row == kToolTypes.end() ? ToolTypeInfo{} : row->info;
}

std::string toolTypeName(std::uint32_t type) {
    return rvx::trText("ToolTypes", toolTypeInfo(type).name);
}

std::string toolTypeCode(std::uint32_t type) {
    const char* code = toolTypeInfo(type).code;
    // An empty code skips the catalogue lookup and gives an empty string, so ZizorIrediz and
    // unknown types have no code.
    return *code == '\0' ? std::string() : rvx::trText("ToolTypes", code);
}

std::string GetToolName(std::uint32_t type) {
    return toolTypeName(type);
}

std::uint32_t GetToolID(std::string_view name) {
    for (const ToolTypeRow& row : kToolTypes) {
        // The comparison is against translated names, so a name in another language, or
        // "Unrecognized", finds no row and gives 0.
        if (toolTypeName(row.type) == name) return row.type;
    }
    return 0;
}

}  // namespace rvxmod
