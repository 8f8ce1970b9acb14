/*
 * Parses the --tool-offset and --sync values that replay the window's work, and applies the tool
 * offsets to a job's tool string. readReplayOptions runs each value through its parser and stops
 * at the first one that fails, so every value is checked before any is used. applyToolOffsets then
 * writes each bottom into the bars whose label matches. Bar 0 is skipped both when matching labels
 * and when listing them in the error.
 */
#include "veltrix/cli/merge_replay_options.h"

#include <array>

#include "common/fixed_text.h"
#include "common/number_parse.h"

namespace veltrix::cli {

namespace {

// Lists the labels of bars 1 onward, separated by commas. With bars {reference, "CCL", "Spinner"}
// the message ends "; it holds: CCL, Spinner.", and with only bar 0 it ends in a plain period.
rvx::Error missingTool(const ToolString& tools, const std::string& label) {
    std::string held;
    for (std::size_t i = 1; i < tools.bars().size(); ++i) {
        held += (held.empty() ? "" : ", ") + tools.bars()[i].label;
    }
    return rvx::fail("The tool string holds no \"" + label + "\" tool" +
                     (held.empty() ? std::string(".") : "; it holds: " + held + "."));
}

}  // namespace

rvx::Result<ToolOffsetOption> parseToolOffset(std::string_view text) {
    // The split is at the last '=', so a label may hold one itself: "A=B=2.1" gives the label
    // "A=B" and the bottom 2.1.
    const std::size_t equals = text.rfind('=');
    const auto bad = [&] {
        return rvx::fail("--tool-offset wants LABEL=BOTTOM, e.g. \"Collar Locator=2.1\": " +
                         std::string(text));
    };
    if (equals == std::string_view::npos) return bad();
    const std::string_view label = rvx::trim(text.substr(0, equals));
    const std::optional<double> bottom = rvx::parseDouble(text.substr(equals + 1));
    if (label.empty() || !bottom) return bad();
    return ToolOffsetOption{std::string(label), *bottom};
}

rvx::Result<SyncPoint> parseSyncPoint(std::string_view text) {
    std::array<int, 5> fields{};
    std::string_view rest = text;
    // Each of the first four fields must end at a colon, and the fifth must run to the end.
    // "3:-1:0:7:2" fills all five. "1:2:3" stops at the third field, and "1:2:3:4:5:6" finds a
    // colon after the fifth; both fall through to the error.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t colon = rest.find(':');
        const bool last = i + 1 == fields.size();
        if (last != (colon == std::string_view::npos)) break;
        const std::optional<int> number = rvx::parseInteger<int>(rest.substr(0, colon));
        // -1 means no mark, and anything lower is refused.
        if (!number || *number < -1) break;
        fields[i] = *number;
        if (last) return SyncPoint{fields[0], fields[1], fields[2], fields[3], fields[4]};
        rest.remove_prefix(colon + 1);
    }
    return rvx::fail("--sync wants five integers XY1:XY2:PRESSURE:CCL:SPINNER, -1 for no mark: " +
                     std::string(text));
}

rvx::Result<ReplayOptions> readReplayOptions(const rvx::cli::Arguments& args) {
    ReplayOptions replay;
    for (const std::string& text : args.values("--tool-offset")) {
        rvx::Result<ToolOffsetOption> offset = parseToolOffset(text);
        if (!offset) return offset.error();
        replay.toolOffsets.push_back(std::move(offset).value());
    }
    for (const std::string& text : args.values("--sync")) {
        const rvx::Result<SyncPoint> point = parseSyncPoint(text);
        if (!point) return point.error();
        replay.syncPoints.push_back(point.value());
    }
    return replay;
}

rvx::Status applyToolOffsets(Job& job, const std::vector<ToolOffsetOption>& offsets) {
    auto& bars = job.toolString.bars();
    for (const ToolOffsetOption& offset : offsets) {
        // Bar 0 is the reference the others are measured from; it offsets nothing. Every bar of
        // the label takes the bottom, so whichever one the merge reads has it.
        bool found = false;
        for (std::size_t i = 1; i < bars.size(); ++i) {
            if (bars[i].label != offset.label) continue;
            bars[i].bottom = offset.bottom;
            found = true;
        }
        // Stops at the first unknown label. Bars matched by earlier offsets keep their new
        // bottoms, and useToolString is left as it was.
        if (!found) return missingTool(job.toolString, offset.label);
    }
    // Also reached when no offsets are given, so an empty list still turns the tool string on.
    job.useToolString = true;
    return rvx::ok();
}

}  // namespace veltrix::cli
