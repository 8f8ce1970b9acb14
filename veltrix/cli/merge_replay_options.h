#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/cli_arguments.h"
#include "common/result.h"
#include "veltrix/data/job.h"

namespace veltrix::cli {

// "--tool-offset LABEL=BOTTOM": a bar of the tool string by its label as the table shows it
// ("Collar Locator=2.1"), and the Tool Bottom to give it.
struct ToolOffsetOption {
    std::string label;
    double bottom = 0;
};
rvx::Result<ToolOffsetOption> parseToolOffset(std::string_view text);

// "--sync XY1:XY2:PRESSURE:CCL:SPINNER": the five integers of a sync point in its order, -1 for
// no mark.
rvx::Result<SyncPoint> parseSyncPoint(std::string_view text);

// What the merge replays of the window's work: the tool string bars' bottoms and the sync points,
// both read before any file is, so a mistyped one stops the command at once.
struct ReplayOptions {
    std::vector<ToolOffsetOption> toolOffsets;
    std::vector<SyncPoint> syncPoints;
};
rvx::Result<ReplayOptions> readReplayOptions(const rvx::cli::Arguments& args);

// Gives each named bar its bottom and turns "Use Tool String" on. A label the tool string does
// not hold fails with the labels it does hold.
rvx::Status applyToolOffsets(Job& job, const std::vector<ToolOffsetOption>& offsets);

}  // namespace veltrix::cli
