#include "rvxmod/cli/download_user_port.h"

#include <iostream>

namespace rvxmod::cli {
namespace {
constexpr int kProgressStepPercent = 10;
}  // namespace

void DownloadUserPort::setProgress(int value, int maximum) {
    if (maximum <= 0) return;  // the progress bar is hidden
    const int step = value * 100 / maximum / kProgressStepPercent;
    if (value == 1) shownStep_ = -1;  // a job begins
    if (step == shownStep_) return;
    std::cerr << "rvxmod-cli: " << value * 100 / maximum << "% of " << maximum << " blocks\n";
    shownStep_ = step;
}

}  // namespace rvxmod::cli
