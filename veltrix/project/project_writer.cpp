/*
 * Turns a ProjectState into an INI file. A ProjectWriter, bound to the file and the decimal
 * separator, fills the report section first and the graphs section second; projectFile calls them
 * in that order, so the keys land in that order. Each put writes into whichever section report or
 * graphs last selected. Grids and the comment lines are flattened into single values, each cell
 * followed by its column marker.
 */
#include "veltrix/project/project_writer.h"

#include <algorithm>
#include <string>

#include "common/number_format.h"
#include "veltrix/project/grid_dump.h"
#include "veltrix/project/project_keys.h"

namespace veltrix {
namespace {

class ProjectWriter {
public:
    ProjectWriter(rvx::IniFile& file, char decimalSeparator)
        : file_(file), separator_(decimalSeparator) {}

    void report(const ProjectState& state) {
        section_ = kReportSection;
        put("WellInfoGridRowCount", state.wellInfo.rowCount());
        put("WellInfoGrid", gridDump(state.wellInfo));
        put("DepthFileName", state.files.depth);
        put("RVXFileName", state.files.rvx);
        put("PFileName", state.files.pressure);
        put("CCLFileName", state.files.ccl);
        put("SpinnerFileName", state.files.spinner);
        const StopGradients& gradients = state.gradients;
        put("Gradients", booleanText(gradients.tabShown));
        // Row counts for the gradient table, the TVD points and the job log are written one above
        // their counts, while the well-info count is written as it is.
        put("StringGrid1RowCount", gradients.table.rowCount() + 1);
        put("StringGrid1Gradients", gradientDump(gradients));
        put("StringGridTVDRowCount", gradients.tvd.pointCount() + 1);
        put("Deviated", booleanText(gradients.deviated));
        put("StringGridTVD", gridDump(gradients.tvd));
        put("Merge", booleanText(state.merged));
        // The selection keys exist only for a merged job; an unmerged project has no SelPoint or
        // SelRun keys.
        if (state.merged) {
            put("SelPoint1", real(state.selection.SelPoint1));
            put("SelPoint2", real(state.selection.SelPoint2));
            put("SelRunXY1", state.selection.SelRunXY1);
            put("SelRunXY2", state.selection.SelRunXY2);
        }
        put("JobLogGridRowCount", state.jobLog.rowCount() + 1);
        put("JobLogGrid", gridDump(state.jobLog));
        std::string comments;
        // The comments are joined like a one-column grid: every line is followed by the column-0
        // marker.
        for (const std::string& line : state.comments) appendCell(comments, line, cellMarker(0));
        put("MemoComments", comments);
        put("DepthInterval", real(state.depthInterval));
        put("Gain", real(state.cclGain));
    }

    void graphs(const ProjectState& state) {
        section_ = kGraphsSection;
        // styleKeys fixes the key order. Each key takes one attribute of its series' style, so
        // every series is written once per attribute.
        for (const StyleKey& key : styleKeys()) {
            const SeriesStyle& style = styleOf(state.styles, key.series);
            switch (key.attribute) {
                case StyleAttribute::Active:
                    put(key.key, booleanText(style.active));
                    break;
                case StyleAttribute::Color:
                    put(key.key, style.color);
                    break;
                case StyleAttribute::LineWidth:
                    put(key.key, style.lineWidth);
                    break;
                case StyleAttribute::Title:
                    put(key.key, style.title);
                    break;
            }
        }
        put("ToolString", booleanText(state.useToolString));
        const auto& bars = state.toolString.bars();
        // Each bar writes a Label, StartValue and EndValue key, built from the bar's position.
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            put(toolStringKey(bar, "Label"), bars[bar].label);
            put(toolStringKey(bar, "StartValue"), real(bars[bar].top));
            put(toolStringKey(bar, "EndValue"), real(bars[bar].bottom));
        }
        // Each sync point writes every field listed in kSyncPointFields, under a key built from
        // the point's position and the field name; the value is read through the member pointer.
        for (std::size_t point = 0; point < state.syncPoints.size(); ++point) {
            for (const auto& [field, value] : kSyncPointFields) {
                put(syncPointKey(point, field), state.syncPoints[point].*value);
            }
        }
    }

private:
    void put(std::string_view key, std::string_view value) { file_.setValue(section_, key, value); }
    // Integers go through std::to_string, so they never carry the locale separator.
    void put(std::string_view key, long long value) { put(key, std::to_string(value)); }

    // Reals use the locale separator and the shortest digits that read back to the same double;
    // for example, 0.1 with ',' is written "0,1".
    std::string real(double value) const { return rvx::formatShortestExact(value, separator_); }

    // Every row of a grid, each cell followed by the marker of its column.
    template <class Grid>
    static std::string gridDump(const Grid& grid) {
        std::string dump;
        for (int row = 0; row < grid.rowCount(); ++row) {
            for (int column = 0; column < Grid::columnCount; ++column) {
                appendCell(dump, grid.cell(row, column), cellMarker(column));
            }
        }
        return dump;
    }

    // Every stop row without its number, then the stop's sample index.
    static std::string gradientDump(const StopGradients& gradients) {
        // Only the first kMaxStops rows are written. Each row also reads stops.indices at the same
        // position, so that array must hold at least as many entries.
        const int rows = std::min(kMaxStops, gradients.table.rowCount());
        std::string dump;
        for (int row = 0; row < rows; ++row) {
            // Starting at DepthColumn leaves out any column before it, which holds the stop
            // number.
            for (int column = GradientTable::DepthColumn; column < GradientTable::columnCount;
                 ++column) {
                appendCell(dump, gradients.table.cell(row, column), cellMarker(column));
            }
            appendCell(dump, std::to_string(gradients.stops.indices[static_cast<std::size_t>(row)]),
                       kStopIndexMarker);
        }
        return dump;
    }

    rvx::IniFile& file_;
    char separator_;
    // The section name is set at the start of report and graphs; every put writes into it.
    std::string_view section_;
};

}  // namespace

// report runs before graphs so that the report section's keys come first in the file.
rvx::IniFile projectFile(const ProjectState& state, char decimalSeparator) {
    rvx::IniFile file;
    ProjectWriter writer(file, decimalSeparator);
    writer.report(state);
    writer.graphs(state);
    return file;
}

}  // namespace veltrix
