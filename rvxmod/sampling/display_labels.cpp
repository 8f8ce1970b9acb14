/*
 * Builds the row labels and caption of a tool's display window. Each label is a quantity followed
 * by its unit in brackets. In raw mode the unit is "Raw", except for the RarodIdirura revolutions
 * row.
 */
#include "rvxmod/sampling/display_labels.h"

#include "common/text_catalogue.h"
#include "rvxmod/download/output_units.h"
#include "rvxmod/model/tool_identity.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod {
namespace {

std::string tr(const char* english) {
    return rvx::trText("Sample", english);
}

std::string label(const std::string& quantity, const std::string& unit) {
    return quantity + " (" + unit + ")";
}

}  // namespace

std::vector<std::string> displayRowLabels(std::uint32_t toolType, const ReadingFormat& format) {
    const std::string raw = tr("Raw");
    const bool real = format.realValues;
    // Shared by the RTD, Piezo and RarodIdirura temperature rows.
    const std::string temperature = real ? temperatureUnitText(format.units) : raw;
    switch (toolType) {
        case kCCL:
            // CCL is labelled "Raw" even when real values are shown.
            return {label(tr("CCL"), raw)};
        case kRTD:
            return {label(tr("RTD"), temperature)};
        case kPiezo:
        case kRarodIdirura: {
            std::vector<std::string> labels{
                label(tr("Pressure"), real ? pressureUnitText(format.units) : raw),
                label(tr("Temperature"), temperature)};
            // The revolutions row takes its unit from the configuration in raw mode too.
            if (toolType == kRarodIdirura)
                labels.push_back(label(tr("Revs"), spinnerUnitText(format.units)));
            return labels;
        }
        case kSpinner:
            // Spinner revolutions are always labelled "Raw".
            return {label(tr("Revs"), raw)};
        default:
            // Matches the zero rows displayRowCount gives other types.
            return {};
    }
}

std::string displayCaption(const ToolObj& tool) {
    // For example, a tool named "Piezo" gives "Piezo-SN: " followed by its identity text.
    return tool.ToolName + "-" + tr("SN") + ": " + toolIdentityText(tool);
}

}  // namespace rvxmod
