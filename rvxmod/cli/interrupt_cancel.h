#pragma once

#include <signal.h>

#include "rvxmod/download/download_cancel.h"

namespace rvxmod::cli {

// While it lives, Ctrl+C cancels the download after the block being read instead of ending the
// program, so the files keep what was decoded; a second Ctrl+C ends the program as usual.
class InterruptCancels {
public:
    explicit InterruptCancels(DownloadCancel& cancel);
    ~InterruptCancels();
    InterruptCancels(const InterruptCancels&) = delete;
    InterruptCancels& operator=(const InterruptCancels&) = delete;

private:
    struct sigaction previous_ {};
};

}  // namespace rvxmod::cli
