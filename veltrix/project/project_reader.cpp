/*
 * Reads a ".rep" project, an ini file, into the state. The reader is bound to the parsed file and
 * the decimal separator, and it keeps a current section. The report step reads "VTReport" and the
 * tool-string step reads "VTGraphs", and each sets the section before any key is read.
 * readProjectFile runs these two steps in that order. readSeriesStyles walks the style keys of
 * "VTGraphs" on its own and returns the changes instead of applying them.
 */
#include "veltrix/project/project_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/number_parse.h"
#include "common/text_catalogue.h"
#include "veltrix/gradients/cell_number.h"
#include "veltrix/project/grid_dump.h"
#include "veltrix/project/project_keys.h"

namespace veltrix {
namespace {

// Grids read from a file never grow beyond this many rows, however the count is spelled.
constexpr int kMaxGridRows = 100'000;

// Every private reader looks keys up in section_, so it is valid only after a public step has set
// it.
class ProjectReader {
public:
    ProjectReader(const rvx::IniFile& file, char decimalSeparator)
        : file_(file), separator_(decimalSeparator) {}

    void report(ProjectState& state, const JobUnits& units, rvx::UserPort& port) {
        section_ = kReportSection;
        // The well-information dump stores no header row, so headerRows is 0 here; the job log
        // stores one.
        readGrid(state.wellInfo, "WellInfoGridRowCount", "WellInfoGrid", 0);
        state.files.depth = text("DepthFileName");
        state.files.rvx = text("RVXFileName");
        state.files.pressure = text("PFileName");
        state.files.ccl = text("CCLFileName");
        state.files.spinner = text("SpinnerFileName");
        readGradients(state.gradients, units);
        readTvd(state.gradients);
        readMerge(state, port);
        readGrid(state.jobLog, "JobLogGridRowCount", "JobLogGrid", 1);
        // The memo dump is split into lines, each read with the column-0 marker, until it runs
        // out; a missing key gives no lines.
        state.comments.clear();
        GridDumpReader comments(text("MemoComments"));
        while (!comments.atEnd()) state.comments.push_back(comments.next(cellMarker(0)));
        // Both a missing key and an unreadable number give the default.
        state.depthInterval = realOr("DepthInterval", kDefaultDepthInterval);
        state.cclGain = realOr("Gain", kDefaultCclGain);
    }

    void toolStringAndSyncPoints(ProjectState& state) {
        section_ = kGraphsSection;
        // Only the exact text "TRUE" turns the tool string on.
        state.useToolString = boolean("ToolString", false);
        // The current bars are replaced only when bar 0 exists; otherwise the tool string already
        // in the state stays. Reading stops at the first missing label, so a gap ends the list.
        if (barLabel(0)) {
            state.toolString.bars().clear();
            for (std::size_t bar = 0; const auto label = barLabel(bar); ++bar) {
                state.toolString.addBar(*label, realOr(toolStringKey(bar, "StartValue"), 0),
                                        realOr(toolStringKey(bar, "EndValue"), 0));
            }
        }
        // A point exists while its first key does; a field that is missing reads -1, one that
        // is not a number 0.
        state.syncPoints.clear();
        // Points are counted from 0 up to the first index without a "SelRunXY1" key.
        for (std::size_t point = 0; value(syncPointKey(point, "SelRunXY1")); ++point) {
            SyncPoint sync;
            for (const auto& [field, member] : kSyncPointFields) {
                const std::string stored = value(syncPointKey(point, field)).value_or("-1");
                sync.*member = rvx::parseInteger<int>(stored).value_or(0);
            }
            state.syncPoints.push_back(sync);
        }
    }

private:
    std::optional<std::string> value(std::string_view key) const {
        return file_.value(section_, key);
    }
    std::string text(std::string_view key) const { return value(key).value_or(std::string()); }
    bool boolean(std::string_view key, bool fallback) const {
        const std::optional<std::string> stored = value(key);
        // The comparison is case-sensitive: "true" or "1" reads as false, and only an absent key
        // takes the fallback.
        return stored ? *stored == kTrue : fallback;
    }
    std::optional<double> real(std::string_view key) const {
        return rvx::parseDoubleEitherSeparator(text(key), separator_);
    }
    double realOr(std::string_view key, double fallback) const {
        // A key that is present but unreadable, such as "abc", also yields the fallback.
        return value(key) ? real(key).value_or(fallback) : fallback;
    }
    // A count or index: written as an integer, read as a real truncated toward zero.
    std::optional<int> truncated(std::string_view text) const {
        const std::optional<double> number = rvx::parseDoubleEitherSeparator(text, separator_);
        // Magnitudes at or beyond INT_MAX are rejected so the cast stays defined. For example
        // "3.9" gives 3, "-2.5" gives -2 and "7,0" gives 7 with either separator.
        if (!number || std::fabs(*number) >= std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(std::trunc(*number));
    }
    // A stored row count (header rows included) as data rows; the current count when missing
    // or unreadable.
    int rowCount(std::string_view key, int headerRows, int current) const {
        const std::optional<int> stored = truncated(text(key));
        // A missing key, or a present key that does not read as a number, keeps the grid's current
        // row count.
        if (!value(key) || !stored) return current;
        // A stored "11" with one header row gives 10 data rows, a stored "0" gives -1 and is
        // clamped to 0, and "1e9" is cut to 100000.
        return std::clamp(*stored - headerRows, 0, kMaxGridRows);
    }

    // A bar exists while its label key does: "TEST" is what a probe of a missing key reads.
    std::optional<std::string> barLabel(std::size_t bar) const {
        std::optional<std::string> label = value(toolStringKey(bar, "Label"));
        if (!label || *label == "TEST") return std::nullopt;
        return label;
    }

    template <class Grid>
    void readGrid(Grid& grid, std::string_view countKey, std::string_view dumpKey,
                  int headerRows) const {
        // Each cell takes the next dump entry, read with its column's marker, row by row.
        grid.setRowCount(rowCount(countKey, headerRows, grid.rowCount()));
        GridDumpReader dump(text(dumpKey));
        for (int row = 0; row < grid.rowCount(); ++row) {
            for (int column = 0; column < Grid::columnCount; ++column) {
                grid.setCell(row, column, dump.next(cellMarker(column)));
            }
        }
    }

    void readGradients(StopGradients& gradients, const JobUnits& units) {
        GradientTable& table = gradients.table;
        table.setRowCount(rowCount("StringGrid1RowCount", 1, table.rowCount()));
        gradients.tabShown = boolean("Gradients", false);
        GridDumpReader dump(text("StringGrid1Gradients"));
        // Rows beyond kMaxStops are never read from the dump, even when the stored count is
        // larger.
        const int rows = std::min(kMaxStops, table.rowCount());
        for (int row = 0; row < rows; ++row) {
            for (int column = GradientTable::DepthColumn; column < GradientTable::columnCount;
                 ++column) {
                table.setCell(row, column, dump.next(cellMarker(column)));
            }
            // The first row with an empty depth ends the stops. That row's cells are already
            // written, but it gets no index and no entry.
            if (table.cell(row, GradientTable::DepthColumn).empty()) break;
            // Row 0 is never plotted, and no row is plotted unless the gradients tab was shown.
            if (gradients.tabShown && row >= 1) plotStop(gradients, row);
            // Each stop's run index follows its cells in the dump under its own marker. A missing
            // or unreadable index reads 1, and a negative one becomes 0, so "-3" gives 0.
            const int index = truncated(dump.next(kStopIndexMarker)).value_or(1);
            gradients.stops.indices[static_cast<std::size_t>(row)] =
                static_cast<std::size_t>(std::max(index, 0));
            const std::string& pressure = table.cell(row, GradientTable::PressureColumn);
            const std::string& temperature = table.cell(row, GradientTable::TemperatureColumn);
            // With pressure "1500" and pressure units "psi", the entry starts "Stop #1 =1500 psi,
            // "; there is no space after "=" unless the cell holds one.
            gradients.stops.entries.push_back("Stop #" + std::to_string(row + 1) + " =" + pressure +
                                              " " + units.pressure + ", " + temperature + " " +
                                              units.temperature);
            // Stops are numbered row + 1, so after the third stop (row 2) the next stop number is
            // 4.
            gradients.stops.nextStop = row + 2;
        }
    }

    // The plot points a stop had when the project was saved; a row without numbers has none.
    void plotStop(StopGradients& gradients, int row) const {
        const GradientTable& table = gradients.table;
        // A stop with an empty TVD cell, or with any of the three cells not a number, adds no plot
        // point.
        if (table.cell(row, GradientTable::TvdColumn).empty()) return;
        const auto number = [&](int column) {
            return cellNumber(table.cell(row, column), separator_);
        };
        const rvx::Result<double> tvd = number(GradientTable::TvdColumn);
        const rvx::Result<double> pressure = number(GradientTable::PressureColumn);
        const rvx::Result<double> temperature = number(GradientTable::TemperatureColumn);
        if (!tvd || !pressure || !temperature) return;
        // Each point pairs the value with its TVD, value first.
        gradients.plot.pressure.push_back({*pressure, *tvd});
        gradients.plot.temperature.push_back({*temperature, *tvd});
    }

    void readTvd(StopGradients& gradients) {
        // A missing count reads "5" and gives 4 points, while a present but unreadable count gives
        // TvdTable::defaultPoints instead.
        const std::optional<int> count = truncated(value("StringGridTVDRowCount").value_or("5"));
        gradients.tvd.setPointCount(count ? *count - 1 : TvdTable::defaultPoints);
        gradients.deviated = boolean("Deviated", false);
        GridDumpReader dump(text("StringGridTVD"));
        for (int row = 0; row < gradients.tvd.pointCount(); ++row) {
            for (int column = 0; column < TvdTable::columnCount; ++column) {
                gradients.tvd.setCell(row, column, dump.next(cellMarker(column)));
            }
        }
    }

    void readMerge(ProjectState& state, rvx::UserPort& port) {
        state.merged = boolean("Merge", false);
        // A missing key reads "0", so only present but unreadable values count as corrupt.
        const std::optional<double> start =
            rvx::parseDoubleEitherSeparator(value("SelPoint1").value_or("0"), separator_);
        const std::optional<double> end =
            rvx::parseDoubleEitherSeparator(value("SelPoint2").value_or("0"), separator_);
        const std::optional<int> first = truncated(value("SelRunXY1").value_or("0"));
        const std::optional<int> last = truncated(value("SelRunXY2").value_or("0"));
        MergeSelection& selection = state.selection;
        // If any one of the four values is unreadable, the whole selection is zeroed and the merge
        // is dropped.
        if (!start || !end || !first || !last) {
            selection.SelPoint1 = selection.SelPoint2 = 0;
            selection.SelRunXY1 = selection.SelRunXY2 = 0;
            state.merged = false;
            port.showError(rvx::trText("Project", kCorruptMergeMessage));
            return;
        }
        selection.SelPoint1 = *start;
        selection.SelPoint2 = *end;
        selection.SelRunXY1 = *first;
        selection.SelRunXY2 = *last;
        // The run counts as defined only when the end point is non-zero; otherwise the selection
        // keeps its previous state.
        if (selection.SelPoint2 != 0) selection.state = MergeSelection::kRunDefined;
    }

    const rvx::IniFile& file_;
    char separator_;
    // The view refers to the namespace-scope constants, which outlive the reader.
    std::string_view section_;
};

}  // namespace

void readProjectFile(const rvx::IniFile& file, ProjectState& state, char decimalSeparator,
                     const JobUnits& units, rvx::UserPort& port) {
    ProjectReader reader(file, decimalSeparator);
    reader.report(state, units, port);
    reader.toolStringAndSyncPoints(state);
}

std::vector<StyleChange> readSeriesStyles(const rvx::IniFile& file) {
    std::vector<StyleChange> changes;
    // Changes come out in the order of styleKeys().
    for (const StyleKey& key : styleKeys()) {
        const std::optional<std::string> stored = file.value(kGraphsSection, key.key);
        StyleChange change{.series = key.series,
                           .attribute = key.attribute,
                           .active = true,
                           .number = 0,
                           .title = {}};
        switch (key.attribute) {
            case StyleAttribute::Active:
                // A missing Active key shows its series, and any stored text other than "TRUE"
                // hides it.
                change.active = stored.value_or(std::string(kTrue)) == kTrue;
                break;
            case StyleAttribute::Color:
            case StyleAttribute::LineWidth: {
                // In the switch, continue skips to the next key, so a missing colour or width adds
                // no change.
                if (!stored) continue;
                const std::optional<int> number = rvx::parseInteger<int>(*stored);
                // The first unreadable colour or width ends the whole list: the changes collected
                // so far are returned and later keys are ignored.
                if (!number) return changes;
                change.number = *number;
                break;
            }
            case StyleAttribute::Title:
                // A missing title adds no change, while a stored empty title is kept as an empty
                // title.
                if (!stored) continue;
                change.title = *stored;
                break;
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

}  // namespace veltrix
