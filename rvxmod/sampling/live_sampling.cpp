#include "rvxmod/sampling/live_sampling.h"

#include <algorithm>

#include "rvxmod/link/commands.h"

namespace rvxmod {
namespace {

// Longest stretch the cycle waits without looking at a stop request.
constexpr link::Millis kStopCheck{50};

// Keeps the line serviced until `tick`; false when a stop was requested first.
bool waitForTick(link::ToolLink& link, link::Millis tick, const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const link::Millis now = link.clock().now();
        if (now >= tick) return true;
        link.processFor(std::min(tick - now, kStopCheck));
    }
    return false;
}

// The tick after `previous`; a cycle that fell behind, as on a busy computer, goes on with the
// next tick still ahead instead of catching up in a burst.
link::Millis nextTick(link::Millis previous, link::Millis elapsed) {
    const link::Millis next = previous + kSamplePeriod;
    if (elapsed <= next) return next;
    return (elapsed / kSamplePeriod + 1) * kSamplePeriod;
}

}  // namespace

double hoursSinceStart(const ShownReading& reading) {
    return std::chrono::duration<double, std::ratio<3600>>(reading.sinceStart).count();
}

SamplingTally runLiveSampling(const SamplingLine& line, std::stop_token stop,
                              std::optional<link::Millis> duration, const ReadingSink& show) {
    link::ToolLink& link = line.link;
    const link::Millis start = link.clock().now();
    SamplingTally tally;
    for (link::Millis sinceStart = kSamplePeriod; !duration || sinceStart <= *duration;
         sinceStart = nextTick(sinceStart, link.clock().now() - start)) {
        if (!waitForTick(link, start + sinceStart, stop)) break;
        ++tally.requests;
        if (!link::send_GetData(link)) continue;
        if (++tally.answered <= kLiveSampleWarmUp) continue;
        auto values = decodeLiveReading(link.receiver().payload(), line.toolString, line.format,
                                        line.converter);
        if (!values) continue;
        ++tally.shown;
        if (!show({sinceStart, std::move(*values)})) break;
    }
    return tally;
}

}  // namespace rvxmod
