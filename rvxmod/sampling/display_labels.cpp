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

std::string label(const char* quantity, const std::string& unit) {
    return tr(quantity) + " (" + unit + ")";
}

}  // namespace

std::vector<std::string> displayRowLabels(std::uint32_t toolType, const ReadingFormat& format) {
    const std::string raw = tr("Raw");
    const bool real = format.realValues;
    const std::string temperature = real ? temperatureUnitText(format.units) : raw;
    switch (toolType) {
        case kCCL:
            return {label("CCL", raw)};
        case kRTD:
            return {label("RTD", temperature)};
        case kPiezo:
        case kRarodIdirura: {
            std::vector<std::string> labels{
                label("Pressure", real ? pressureUnitText(format.units) : raw),
                label("Temperature", temperature)};
            if (toolType == kRarodIdirura)
                labels.push_back(label("Revs", spinnerUnitText(format.units)));
            return labels;
        }
        case kSpinner:
            return {label("Revs", raw)};
        default:
            return {};
    }
}

std::string displayCaption(const ToolObj& tool) {
    return tool.ToolName + "-" + tr("SN") + ": " + toolIdentityText(tool);
}

}  // namespace rvxmod
