/*
 * Turns the answer to a live data request into display texts for each tool. decodeLiveReading
 * takes the live-sample part of the answer and peels tool groups off its end, from the last tool
 * towards the first. It decodes each group with decodeToolGroup and formats the result through
 * rowsOf, which prints raw counts as integers or converts them through the calibration converter
 * and prints two decimals. A tool that cannot be decoded or converted keeps kNullValueText in its
 * rows. Each tool's row count follows displayRowCount.
 */
#include "rvxmod/sampling/live_reading.h"

#include "rvxmod/download/output_units.h"
#include "rvxmod/download/rvx_text_format.h"
#include "rvxmod/download/tool_group_decoder.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod {
namespace {

constexpr int kShownDecimals = 2;

std::string fixed(double value) {
    std::string text;
    appendFixed(text, value, kShownDecimals);
    return text;
}

std::string whole(double value) {
    std::string text;
    // The cast truncates toward zero.
    appendInteger(text, static_cast<std::int64_t>(value));
    return text;
}

ToolReading nullRows(std::uint32_t toolType) {
    // One null text for each window row, so a type without a window gets an empty list.
    return {std::vector<std::string>(displayRowCount(toolType), std::string(kNullValueText))};
}

// The rows of a decoded group, as the tool's window shows them.
ToolReading rowsOf(const ToolObj& tool, const SampleRecord& sample, const ReadingFormat& format,
                   const SampleConverter& converter) {
    // Starting from null rows means a failed conversion leaves its rows null.
    ToolReading reading = nullRows(tool.ToolType);
    auto& rows = reading.rows;
    switch (tool.ToolType) {
        case kCCL:
            rows[0] = whole(sample.ccl);
            break;
        case kRTD:
            if (!format.realValues) {
                rows[0] = whole(sample.rtd);
            } else if (const auto celsius = converter.rtdCelsius(tool, sample.rtd)) {
                rows[0] = fixed(outputTemperature(*celsius, format.units));
            }
            break;
        case kPiezo:
        case kRarodIdirura:
            if (!format.realValues) {
                rows[0] = whole(sample.raw1);
                rows[1] = whole(sample.raw2);
            } else if (const auto gauge =
                           converter.pressureTemperature(tool, sample.raw1, sample.raw2)) {
                rows[0] = fixed(outputPressure(gauge->psiAbsolute, format.units));
                rows[1] = fixed(outputTemperature(gauge->celsius, format.units));
            }
            // Revolutions are converted even in raw mode, unlike pressure and temperature.
            if (tool.ToolType == kRarodIdirura)
                rows[2] = fixed(outputRevolutions(sample.spinner, format.units));
            break;
        case kSpinner:
            rows[0] = whole(sample.spinner);
            break;
        default:
            // Other types keep their zero rows.
            break;
    }
    return reading;
}

}  // namespace

std::size_t displayRowCount(std::uint32_t toolType) {
    switch (toolType) {
        case kCCL:
        case kRTD:
        case kSpinner:
            return 1;
        case kPiezo:
            return 2;
        case kRarodIdirura:
            return 3;
        default:
            return 0;
    }
}

std::optional<LiveReading> decodeLiveReading(std::span<const std::uint8_t> answer,
                                             const ConnectedToolString& toolString,
                                             const ReadingFormat& format,
                                             const SampleConverter& converter) {
    const auto liveSampleBytes = static_cast<std::size_t>(toolString.BytesPerLiveSample);
    // Bytes beyond the live sample size are ignored.
    if (answer.size() < liveSampleBytes) return std::nullopt;
    std::span<const std::uint8_t> left = answer.first(liveSampleBytes);
    const TToolChain& tools = toolString.ToolChain;
    LiveReading reading(tools.size());
    // Counts down. When the walk ends, it is the number of leading tools left undecoded.
    std::size_t decodedFrom = tools.size();
    for (; decodedFrom > 0; --decodedFrom) {
        const ToolObj& tool = tools[decodedFrom - 1];
        // A type with no job sample bytes stops the walk, leaving that tool and every tool before
        // it undecoded.
        if (toolTypeInfo(tool.ToolType).jobSampleBytes == 0) break;
        // A DataLength of 5 takes the last 6 bytes. A DataLength below -1 is held at a group size
        // of 0.
        const auto groupSize = static_cast<std::size_t>(std::max(tool.DataLength + 1, 0));
        // A group larger than the bytes left also ends the walk.
        if (groupSize > left.size()) break;
        const auto group = left.last(groupSize);
        left = left.first(left.size() - groupSize);
        const auto sample = decodeToolGroup(tool.ToolType, group, DecodeUse::LiveSample);
        reading[decodedFrom - 1] =
            sample ? rowsOf(tool, *sample, format, converter) : nullRows(tool.ToolType);
    }
    // Fills the tools the walk never reached.
    for (std::size_t i = 0; i < decodedFrom; ++i) reading[i] = nullRows(tools[i].ToolType);
    return reading;
}

}  // namespace rvxmod
