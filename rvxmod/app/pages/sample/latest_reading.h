#pragma once

#include <mutex>
#include <optional>

#include "rvxmod/sampling/live_sampling.h"

namespace rvxmod::app {

// Hands readings from the sampling worker to the windows. The windows only ever show the newest
// reading, so one that arrives before the last was shown replaces it.
class LatestReading {
public:
    // True when nothing was waiting: the windows have to be told there is a reading.
    bool put(ShownReading reading) {
        const std::lock_guard lock(mutex_);
        const bool wasEmpty = !reading_;
        reading_ = std::move(reading);
        return wasEmpty;
    }
    std::optional<ShownReading> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(reading_, std::nullopt);
    }

private:
    std::mutex mutex_;
    std::optional<ShownReading> reading_;
};

}  // namespace rvxmod::app
