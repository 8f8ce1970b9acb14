#include "rvxmod/cli/interrupt_cancel.h"

#include <unistd.h>

#include <string>

#include "common/text_catalogue.h"

namespace rvxmod::cli {

namespace {

// What the handler may touch: set before it is installed, read-only inside it.
DownloadCancel* interruptTarget = nullptr;
std::string interruptNote;

extern "C" void cancelOnInterrupt(int) {
    if (interruptTarget != nullptr) interruptTarget->request();
    (void)!write(STDERR_FILENO, interruptNote.data(), interruptNote.size());
}

}  // namespace

InterruptCancels::InterruptCancels(DownloadCancel& cancel) {
    interruptTarget = &cancel;
    interruptNote = "\n" +
                    rvx::trText("Download",
                                "Cancelling the download after the block being read; Ctrl+C "
                                "again ends the program at once.") +
                    "\n";
    struct sigaction action {};
    action.sa_handler = cancelOnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second Ctrl+C takes the default way out
    sigaction(SIGINT, &action, &previous_);
}

InterruptCancels::~InterruptCancels() {
    sigaction(SIGINT, &previous_, nullptr);
    interruptTarget = nullptr;
}

}  // namespace rvxmod::cli
