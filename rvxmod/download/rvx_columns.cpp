/*
 * Builds the title and units header lines of an RVX data file from a job's tool chain.
 * getOutputOrder picks the tool that feeds each standard column (pressure with temperature,
 * collars, RTD temperature and revolutions). It lists every other tool that has columns of its own
 * as an extra. titleLine and unitsLine then walk that same order, so both lines list the columns
 * in matching sequence. Column names join the tool's name, its identity text and a translated
 * label, and the columns are separated by fixed counts of spaces.
 */
#include "rvxmod/download/rvx_columns.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/download/output_units.h"
#include "rvxmod/download/rvx_text_format.h"
#include "rvxmod/model/tool_identity.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod {
namespace {

constexpr const char* kContext = "RvxFile";

std::string tr(const char* english) {
    return rvx::trText(kContext, english);
}

std::string spaces(std::size_t count) {
    return std::string(count, ' ');
}

// Only the first tool of a type is found; later tools of the same type become extras when
// givesExtraColumns accepts their type.
std::optional<std::size_t> firstOfType(const TToolChain& tools, std::uint32_t type) {
    const auto found = std::ranges::find(tools, type, &ToolObj::ToolType);
    if (found == tools.end()) return std::nullopt;
    return static_cast<std::size_t>(found - tools.begin());
}

bool givesExtraColumns(std::uint32_t type) {
    switch (type) {
        case kCCL:
        case kRTD:
        case kPiezo:
        case kRarodIdirura:
        case kSpinner:
        case kBatteryCountedTool:
            return true;
        default:
            return false;
    }
}

std::string columnName(const ToolObj& tool, const char* label) {
    return tool.ToolName + toolIdentityText(tool) + "_" + tr(label);
}

void addStandardTitle(std::string& line, const TToolChain& tools,
                      const std::optional<std::size_t>& source, const char* label,
                      std::size_t spacesAfterName) {
    // With no source the bare label is still written, followed by six spaces, so the standard
    // columns always appear in the title line.
    if (source)
        line += columnName(tools[*source], label) + spaces(spacesAfterName);
    else
        line += tr(label) + spaces(6);
}

void addHeaderInfo_title(std::string& line, const ToolObj& tool) {
    line += spaces(3);
    switch (tool.ToolType) {
        case kCCL:
            line += columnName(tool, "Collars");
            break;
        case kRTD:
            line += columnName(tool, "RTD_Temperature");
            break;
        case kPiezo:
            line += columnName(tool, "Pressure") + spaces(3) + columnName(tool, "Temperature");
            break;
        case kRarodIdirura:
            line += columnName(tool, "Pressure") + spaces(3) + columnName(tool, "Temperature") +
                    spaces(3) + columnName(tool, "Revolutions");
            break;
        case kSpinner:
            line += columnName(tool, "Revolutions");
            break;
        default:
            break;
    }
}

std::string inBrackets(const std::string& text) {
    return "(" + text + ")";
}

// The unit texts of one kind of file: real units or raw counts.
struct UnitTexts {
    std::string pressure;
    std::string temperature;
    std::string spinner;
};

// Extra tools use the same unit texts as the standard columns, so a raw-counts file shows raw
// names here as well.
void addHeaderInfo_units(std::string& line, const ToolObj& tool, const UnitTexts& units) {
    line += spaces(7);
    const std::string pressure = inBrackets(units.pressure) + spaces(5);
    const std::string temperature = inBrackets(units.temperature) + spaces(5);
    const std::string spinner = inBrackets(units.spinner) + spaces(5);
    switch (tool.ToolType) {
        case kCCL:
            line += inBrackets(tr("Collars")) + spaces(5);
            break;
        case kRTD:
            line += temperature;
            break;
        case kPiezo:
            line += pressure + temperature;
            break;
        case kRarodIdirura:
            line += pressure + temperature + spinner;
            break;
        case kSpinner:
            line += spinner;
            break;
        default:
            break;
    }
}

std::string timeUnit(const RvxOutputOptions& options) {
    if (options.time == TimeColumn::RealTime) return inBrackets(tr("Real") + "-" + tr("Time"));
    return inBrackets(tr("Hours"));
}

}  // namespace

OutputOrder getOutputOrder(const TToolChain& tools) {
    OutputOrder order;
    const auto rarodIdirura = firstOfType(tools, kRarodIdirura);
    // A kRarodIdirura tool is used for both pressure and revolutions ahead of any kPiezo or
    // kSpinner. Example: a chain of kPiezo, kRarodIdirura and kSpinner uses index 1 for both,
    // which leaves indexes 0 and 2 as extras.
    order.pressure = rarodIdirura ? rarodIdirura : firstOfType(tools, kPiezo);
    order.collars = firstOfType(tools, kCCL);
    order.rtd = firstOfType(tools, kRTD);
    order.revolutions = rarodIdirura ? rarodIdirura : firstOfType(tools, kSpinner);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        // A std::optional compares equal to a size_t only when it holds that value, so an empty
        // slot matches no index.
        const bool used =
            order.pressure == i || order.collars == i || order.rtd == i || order.revolutions == i;
        if (!used && givesExtraColumns(tools[i].ToolType)) order.extras.push_back(i);
    }
    return order;
}

std::string titleLine(const TToolChain& tools, const OutputOrder& order) {
    std::string line = tr("Time") + spaces(5);
    addStandardTitle(line, tools, order.pressure, "Pressure", 3);
    // The pressure tool also supplies the temperature column.
    addStandardTitle(line, tools, order.pressure, "Temperature", 3);
    addStandardTitle(line, tools, order.collars, "Collars", 3);
    addStandardTitle(line, tools, order.rtd, "RTD_Temperature", 3);
    addStandardTitle(line, tools, order.revolutions, "Revolutions", 0);
    for (const std::size_t index : order.extras) addHeaderInfo_title(line, tools[index]);
    return line;
}

std::string unitsLine(const TToolChain& tools, const OutputOrder& order, bool realValues,
                      const RvxOutputOptions& options) {
    // Raw-counts files label pressure and temperature with raw-count names but keep the chosen
    // spinner unit text.
    const UnitTexts units = realValues
                                ? UnitTexts{pressureUnitText(options), temperatureUnitText(options),
                                            spinnerUnitText(options)}
                                : UnitTexts{tr("RawP"), tr("RawT"), spinnerUnitText(options)};
    // The spacing after the time unit and after the pressure unit differs between the two kinds of
    // file; the rest of the spacing is the same.
    std::string line = timeUnit(options) + spaces(realValues ? 6 : 5);
    line += inBrackets(units.pressure) + spaces(realValues ? 10 : 6);
    line += inBrackets(units.temperature) + spaces(10);
    line += inBrackets(tr("Collars")) + spaces(6);
    // The RTD temperature column uses the same temperature unit text as the pressure tool's
    // temperature.
    line += inBrackets(units.temperature) + spaces(10);
    line += inBrackets(units.spinner);
    for (const std::size_t index : order.extras) addHeaderInfo_units(line, tools[index], units);
    return line;
}

}  // namespace rvxmod
