/*
 * Reads a legacy text project into a ProjectState. The text is a series of blocks, each opened by
 * a "{...}" header line. LegacyReader looks at one line per pass, matches it against the header
 * table and calls the matching block reader. A block reader takes lines until the next header and
 * holds that header in LegacyLines for the dispatcher. Once every line is read, dropped stops are
 * reported and the stop gradients are calculated. A failing block reader ends the read with its
 * message, and whatever blocks already wrote stays in the state.
 */
#include "veltrix/project/legacy_project_reader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/fixed_text.h"
#include "common/number_parse.h"
#include "common/text_catalogue.h"
#include "veltrix/gradients/gradient_calculation.h"
#include "veltrix/readers/line_cursor.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "LegacyProject";

// The lines of the file, where a block reader may leave the header that ended it to be looked
// at next.
class LegacyLines {
public:
    explicit LegacyLines(std::string_view text) : cursor_(text) {}

    // True while a line is left to look at: a held header, or more of the file.
    bool more() const { return held_.has_value() || !cursor_.atEnd(); }
    // Unlike more(), this looks only at the file, so block loops stop at the end of the file
    // whatever is held.
    bool atEnd() const { return cursor_.atEnd(); }
    // The held header, or the next line of the file ("" at the end).
    std::string take() {
        // A held header is given out once and cleared, so the next take reads on from the file.
        if (held_) return std::exchange(held_, std::nullopt).value();
        return std::string(cursor_.next());
    }
    // The held line is trimmed so it compares equal to a trimmed header in readPass.
    void hold(std::string_view line) { held_ = std::string(rvx::trim(line)); }
    // The header a block ended at, or "" when it ran to the end of the file.
    std::string takeHeld() { return std::exchange(held_, std::nullopt).value_or(std::string()); }

private:
    LineCursor cursor_;
    std::optional<std::string> held_;
};

// A field starting past the line's end is empty; a width running past the end is cut by substr, so
// a short last field is kept as it stands.
std::string fixedField(std::string_view line, std::size_t first, std::size_t width) {
    if (first >= line.size()) return {};
    return std::string(rvx::trim(line.substr(first, width)));
}

rvx::Result<int> integerField(const std::string& text) {
    if (const auto value = rvx::parseInteger<int>(text)) return *value;
    return rvx::fail("'" + text + "' " + rvx::trText(kContext, "is not a valid integer value"));
}

// Accepts either decimal separator, as the file may have been written under another locale.
rvx::Result<double> realLine(std::string_view line, char decimalSeparator) {
    if (const auto value = rvx::parseDoubleEitherSeparator(line, decimalSeparator)) return *value;
    return rvx::fail("'" + std::string(line) + "' " +
                     rvx::trText(kContext, "is not a valid floating point value"));
}

class LegacyReader {
public:
    LegacyReader(ProjectState& state, const rvx::FormatSettings& locale, const JobUnits& units)
        : state_(state), locale_(locale), units_(units) {}

    rvx::Status read(std::string_view text, rvx::UserPort& port) {
        LegacyLines lines(text);
        while (lines.more()) {
            const rvx::Status pass = readPass(lines);
            if (!pass) return pass;
        }
        // Checked after all passes, so the warning is shown once however many stop lines were
        // dropped.
        if (droppedStops_ > 0) {
            port.showWarning(rvx::trText(
                kContext, "The project holds more than 50 stops; only the first 50 were read."));
        }
        // Run only after every block is in, so both the stop rows and the TVD table in
        // state_.gradients are complete.
        calculateGradients(state_.gradients, locale_.decimalSeparator, port);
        return rvx::ok();
    }

private:
    // One look at the current line against every header in the order files give them. A block
    // ends at the next header, which is looked at by the tests after it in the same pass, or in
    // the next pass when it comes earlier in that order.
    rvx::Status readPass(LegacyLines& lines) {
        // Trimmed so a header line with surrounding spaces still matches.
        std::string line(rvx::trim(lines.take()));
        bool leftByBlock = false;
        // Headers are tested in table order. After a block, line becomes the header it ended at,
        // so a later entry can match in the same pass: a "{Merge}" block ending at "{JOBLOG}" has
        // the job log read at once, while one ending at "{TVD}" leaves it for the next pass.
        for (const Block& block : blocks()) {
            if (line != block.header) continue;
            if (const rvx::Status read = block.read(*this, lines); !read) return read;
            // Empty when the block held nothing, for instance a one-line path block, which ends
            // leftByBlock; the next pass then reads on from the file.
            line = lines.takeHeld();
            leftByBlock = !line.empty();
        }
        // Only a known header is kept for the next pass; an unknown line that ended a block, or
        // any line no block matched, is dropped.
        if (leftByBlock && isHeader(line)) lines.hold(line);
        return rvx::ok();
    }

    struct Block {
        std::string_view header;
        std::function<rvx::Status(LegacyReader&, LegacyLines&)> read;
    };

    // The blocks in the order files give them.
    static const std::vector<Block>& blocks() {
        // The order here is the order a pass tests headers; the five path blocks share the reader
        // built by filePath.
        static const std::vector<Block> all{{"{Well Info}", &LegacyReader::readWellInfo},
                                            {"{Depth File}", filePath(&JobFileNames::depth)},
                                            {"{RVX File}", filePath(&JobFileNames::rvx)},
                                            {"{Pressure File}", filePath(&JobFileNames::pressure)},
                                            {"{CCL File}", filePath(&JobFileNames::ccl)},
                                            {"{Spinner File}", filePath(&JobFileNames::spinner)},
                                            {"{Pressure Gradient}", &LegacyReader::readGradients},
                                            {"{TVD}", &LegacyReader::readTvd},
                                            {"{Merge}", &LegacyReader::readMerge},
                                            {"{JOBLOG}", &LegacyReader::readJobLog},
                                            {"{COMMENT}", &LegacyReader::readComments},
                                            {"{SETTINGS}", &LegacyReader::readSettings}};
        return all;
    }

    static bool isHeader(std::string_view line) {
        return std::ranges::any_of(blocks(),
                                   [line](const Block& block) { return block.header == line; });
    }

    // A one-line block: the next line, trimmed, is the path of a data kind.
    static std::function<rvx::Status(LegacyReader&, LegacyLines&)> filePath(
        std::string JobFileNames::*kind) {
        return [kind](LegacyReader& reader, LegacyLines& lines) {
            // Takes exactly one line; the next pass starts with the line after it.
            reader.state_.files.*kind = std::string(rvx::trim(lines.take()));
            return rvx::ok();
        };
    }

    // Lines of a block up to the next line that begins with "{", which is held for the caller.
    template <class Handle>
    static void forEachBlockLine(LegacyLines& lines, Handle handle) {
        while (!lines.atEnd()) {
            const std::string line = lines.take();
            if (line.starts_with('{')) {
                // hold trims the line, so the dispatcher sees the header without spaces.
                lines.hold(line);
                return;
            }
            handle(line);
        }
    }

    // Like forEachBlockLine, but the line that ends a fixed-column block is read in its first
    // column, so only headers of up to 10 characters are recognised after it.
    template <class Handle>
    static rvx::Status forEachFixedLine(LegacyLines& lines, Handle handle) {
        while (!lines.atEnd()) {
            const std::string line = lines.take();
            if (line.starts_with('{')) {
                // Example: "{SETTINGS}" is exactly 10 characters and is held whole, while "{Well
                // Info}" is held as "{Well Info".
                lines.hold(fixedField(line, 0, 10));
                return rvx::ok();
            }
            // A failing line ends the block with its error; the rest of the block is left unread.
            const rvx::Status handled = handle(line);
            if (!handled) return handled;
        }
        return rvx::ok();
    }

    rvx::Status readWellInfo(LegacyLines& lines) {
        WellInfo info;
        // Each line splits at the first list separator into name and value; a line without one
        // becomes a value with an empty name.
        forEachBlockLine(lines, [&](std::string_view line) {
            const std::size_t separator = line.find(locale_.listSeparator);
            if (separator == std::string_view::npos) {
                info.appendRow({}, std::string(line));
            } else {
                info.appendRow(std::string(line.substr(0, separator)),
                               std::string(line.substr(separator + 1)));
            }
        });
        // A final empty row follows the rows read, and the whole well info is replaced at once.
        info.appendRow({}, {});
        state_.wellInfo = std::move(info);
        return rvx::ok();
    }

    rvx::Status readGradients(LegacyLines& lines) {
        StopGradients& gradients = state_.gradients;
        int stop = 0;
        // Each line is one stop in fixed columns: depth at 0 (10 wide), pressure at 10 (10),
        // temperature at 20 (15) and the index at 35 (10).
        const rvx::Status read = forEachFixedLine(lines, [&](std::string_view line) -> rvx::Status {
            // The index is parsed before the stop limit is checked, so a line past the limit with
            // a bad index still fails the read.
            const rvx::Result<int> index = integerField(fixedField(line, 35, 10));
            if (!index) return index.error();
            // Once kMaxStops stops are stored, further lines are only counted for the warning.
            if (stop == kMaxStops) {
                ++droppedStops_;
                return rvx::ok();
            }
            ++stop;
            addStopRow(stop, fixedField(line, 0, 10), fixedField(line, 10, 10),
                       fixedField(line, 20, 15), *index);
            return rvx::ok();
        });
        // nextStop is one past the last stored stop: three stops give 4. Both fields are set even
        // when the block failed, before its status is returned.
        gradients.stops.nextStop = stop + 1;
        gradients.tabShown = true;
        return read;
    }

    void addStopRow(int stop, std::string depth, std::string pressure, std::string temperature,
                    int index) {
        StopGradients& gradients = state_.gradients;
        GradientTable& table = gradients.table;
        const int row = stop - 1;
        // The table grows to hold this row, and the row added below leaves an empty row under the
        // last stop.
        if (table.rowCount() <= row) table.setRowCount(row + 1);
        table.setCell(row, GradientTable::DepthColumn, std::move(depth));
        table.setCell(row, GradientTable::PressureColumn, pressure);
        table.setCell(row, GradientTable::TemperatureColumn, temperature);
        table.setRowCount(table.rowCount() + 1);
        // A negative index is stored as 0 so it never turns into a huge unsigned value.
        gradients.stops.indices[static_cast<std::size_t>(row)] =
            static_cast<std::size_t>(std::max(index, 0));
        // The pressure and temperature text is used as read, each followed by its job unit with no
        // space in between.
        gradients.stops.entries.push_back("Stop #" + std::to_string(stop) + " =" + pressure +
                                          units_.pressure + ", " + temperature +
                                          units_.temperature);
    }

    rvx::Status readTvd(LegacyLines& lines) {
        StopGradients& gradients = state_.gradients;
        // Set as soon as the block is present, even if it holds no lines.
        gradients.deviated = true;
        TvdTable& table = gradients.tvd;
        int points = 0;
        // Each line adds a row of measured depth (columns 0–9) and true vertical depth (10–19);
        // the handler never fails, so the status is dropped.
        static_cast<void>(forEachFixedLine(lines, [&](std::string_view line) {
            table.setRowCount(points + 1);
            table.setCell(points, TvdTable::MeasuredDepthColumn, fixedField(line, 0, 10));
            table.setCell(points, TvdTable::TrueVerticalDepthColumn, fixedField(line, 10, 10));
            ++points;
            return rvx::ok();
        }));
        // The point count is the number of lines read.
        table.setPointCount(points);
        return rvx::ok();
    }

    rvx::Status readMerge(LegacyLines& lines) {
        // Cleared again below when the block carries no run indices.
        state_.merged = true;
        MergeSelection& selection = state_.selection;
        // The first two lines are the start and end times as reals; a bad one ends the read.
        const rvx::Result<double> first = realLine(lines.take(), locale_.decimalSeparator);
        if (!first) return first.error();
        selection.SelPoint1 = *first;
        const rvx::Result<double> second = realLine(lines.take(), locale_.decimalSeparator);
        if (!second) return second.error();
        selection.SelPoint2 = *second;
        const std::string third = lines.take();
        // A third line that is a header, or the file's last line, means no indices follow: both
        // indices become 0 and the run counts as not merged. Only a header is held; a last line is
        // dropped.
        if (third.starts_with('{') || lines.atEnd()) {
            selection.SelRunXY1 = selection.SelRunXY2 = 0;
            state_.merged = false;
            if (third.starts_with('{')) lines.hold(third);
        } else {
            // Otherwise the third and fourth lines hold the start and end indices of the depth
            // record.
            const rvx::Result<int> start = integerField(std::string(rvx::trim(third)));
            if (!start) return start.error();
            const rvx::Result<int> end = integerField(std::string(rvx::trim(lines.take())));
            if (!end) return end.error();
            selection.SelRunXY1 = *start;
            selection.SelRunXY2 = *end;
        }
        // A nonzero end time marks the run as defined, whether or not indices were read.
        if (selection.SelPoint2 != 0) selection.state = MergeSelection::kRunDefined;
        return rvx::ok();
    }

    rvx::Status readJobLog(LegacyLines& lines) {
        JobLog& log = state_.jobLog;
        int row = 0;
        forEachBlockLine(lines, [&](std::string_view line) {
            // The first four columns end at the next list separator, and the comments column takes
            // the rest. With ";" as separator, "10:00;1200;3000;85;stop; held" gives the comment
            // "stop; held".
            for (int column = 0; column < JobLog::columnCount; ++column) {
                const bool last = column == JobLog::columnCount - 1;
                const std::size_t separator =
                    last ? std::string_view::npos : line.find(locale_.listSeparator);
                log.setCell(row, column, std::string(line.substr(0, separator)));
                // When separators run out, the line becomes empty and every later column gets
                // empty text.
                line.remove_prefix(separator == std::string_view::npos ? line.size()
                                                                       : separator + 1);
            }
            // A row is added after each line, so the next line's cells always have a row to go
            // into.
            log.addRow();
            ++row;
        });
        return rvx::ok();
    }

    rvx::Status readComments(LegacyLines& lines) {
        // Comment lines are kept as they stand, without trimming.
        forEachBlockLine(lines, [&](std::string_view line) { state_.comments.emplace_back(line); });
        return rvx::ok();
    }

    rvx::Status readSettings(LegacyLines& lines) {
        const char separator = locale_.decimalSeparator;
        // The two lines are the depth interval and then the CCL gain, each taken whatever it
        // holds; a line that is not a number leaves the current value.
        if (const auto interval = rvx::parseDoubleEitherSeparator(lines.take(), separator)) {
            state_.depthInterval = *interval;
        }
        if (const auto gain = rvx::parseDoubleEitherSeparator(lines.take(), separator)) {
            state_.cclGain = *gain;
        }
        return rvx::ok();
    }

    ProjectState& state_;
    const rvx::FormatSettings& locale_;
    const JobUnits& units_;
    // Counts stop lines past kMaxStops so the warning is shown once at the end.
    int droppedStops_ = 0;
};

}  // namespace

rvx::Status readLegacyProject(std::string_view text, ProjectState& state,
                              const rvx::FormatSettings& locale, const JobUnits& units,
                              rvx::UserPort& port) {
    // A new reader per call, so the dropped-stop count starts at 0 for each project.
    return LegacyReader(state, locale, units).read(text, port);
}

}  // namespace veltrix
