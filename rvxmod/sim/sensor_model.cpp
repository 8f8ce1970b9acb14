#include "rvxmod/sim/sensor_model.h"

#include <cmath>

#include "rvxmod/model/tool_types.h"

namespace rvxmod::sim {
namespace {

// Counts of the demo gauge calibration: about 2 counts per psi on the pressure channel and 220
// counts per degree on the temperature channel, each a little sensitive to the other quantity.
std::uint32_t pressureCount(const WellState& state) {
    return static_cast<std::uint32_t>(
        std::lround(70154 + 2.0 * (state.psiAbsolute - 14.7) + 5.0 * (state.celsius - 25.0)));
}

std::uint32_t temperatureCount(const WellState& state) {
    return static_cast<std::uint32_t>(
        std::lround(142500 + 220.0 * (state.celsius - 25.0) - 0.01 * (state.psiAbsolute - 14.7)));
}

// The demo RTD calibration: 60000 counts at 0 degrees C, 150 counts a degree.
std::uint32_t rtdCount(const WellState& state) {
    return static_cast<std::uint32_t>(std::lround(60000 + 150.0 * state.celsius));
}

// A quiet baseline, and a spike that grows with the line speed when a collar goes by.
std::uint32_t collarCount(const WellState& state) {
    const double spike =
        state.collarPassed ? 8000.0 + 10000.0 * std::fabs(state.speedMetresPerSecond) : 0.0;
    return static_cast<std::uint32_t>(std::lround(1000.0 + spike));
}

// Spinner words count twelfths of a revolution over the second.
std::int32_t spinnerTwelfths(const WellState& state) {
    return static_cast<std::int32_t>(std::lround(12.0 * state.spinnerRevsPerSecond));
}

// Writes values big-endian from byte 1 on, as far as the tool's sample size reaches.
class GroupWriter {
public:
    explicit GroupWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    GroupWriter& put(std::uint32_t value, int width) {
        for (int i = 0; i < width && offset_ < bytes_.size(); ++i, ++offset_)
            bytes_[offset_] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
        return *this;
    }

private:
    std::vector<std::uint8_t>& bytes_;
    std::size_t offset_ = 1;
};

constexpr int kChannel = 3;
constexpr int kWord = 2;

}  // namespace

std::vector<std::uint8_t> liveSample(const SimTool& tool, const WellState& state) {
    std::vector<std::uint8_t> bytes(tool.sampleSize, 0);
    if (bytes.empty()) return bytes;
    bytes[0] = tool.type;
    GroupWriter group(bytes);
    // Unsigned words carry the turning speed, the RarodIdirura's signed word its direction too.
    const auto turning = static_cast<std::uint32_t>(std::abs(spinnerTwelfths(state)));
    switch (tool.type) {
        case kZizorIrediz:
            group.put(pressureCount(state), kChannel)
                .put(temperatureCount(state), kChannel)
                .put(rtdCount(state), kChannel)
                .put(turning, kWord);
            break;
        case kCCL:
            group.put(collarCount(state), kChannel);
            break;
        case kRTD:
            group.put(rtdCount(state), kChannel);
            break;
        case kPiezo:
            group.put(pressureCount(state), kChannel).put(temperatureCount(state), kChannel);
            break;
        case kRarodIdirura:
            group.put(pressureCount(state), kChannel)
                .put(temperatureCount(state), kChannel)
                .put(static_cast<std::uint16_t>(spinnerTwelfths(state)), kWord);
            break;
        case kSpinner:
            group.put(turning, kWord);
            break;
        default:
            break;
    }
    return bytes;
}

}  // namespace rvxmod::sim
