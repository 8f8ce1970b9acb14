#pragma once

#include <atomic>

namespace rvxmod {

// A request to stop a download after the block being read. Set from the window's thread or from
// a signal handler while the download runs on another thread, hence lock-free.
class DownloadCancel {
public:
    void request() noexcept { requested_.store(true, std::memory_order_relaxed); }
    void clear() noexcept { requested_.store(false, std::memory_order_relaxed); }
    bool requested() const noexcept { return requested_.load(std::memory_order_relaxed); }

private:
    static_assert(std::atomic<bool>::is_always_lock_free);
    std::atomic<bool> requested_{false};
};

}  // namespace rvxmod
