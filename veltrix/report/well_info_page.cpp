/*
 * Writes the well-information section: a title, one line per well-info row that has a value, then
 * minimum and maximum data values, then optional comments. WellInfoLines pairs the page writer
 * with a LineFlow, so each call takes the next vertical slot. Labels go at one x, and values go at
 * another with a ": " prefix, clipped to the right edge. The section is started and titled before
 * WellInfoLines is built, because its flow begins below the title.
 */
#include <algorithm>
#include <optional>
#include <span>

#include "common/fixed_text.h"
#include "veltrix/report/report_sections.h"
#include "veltrix/report/report_text.h"

namespace veltrix {
namespace {

constexpr int kLabelX = 500;
constexpr int kValueX = 7000;

struct Extremes {
    double least;
    double most;
};

// An empty set gives nullopt, so callers write no line for it. Otherwise minmax over the y values
// gives both ends, e.g. {3, 9, 1} gives least 1 and most 9.
std::optional<Extremes> extremesOf(const DataSet& set) {
    if (set.empty()) return std::nullopt;
    const auto [least, most] = std::ranges::minmax(set.ys());
    return Extremes{least, most};
}

class WellInfoLines {
public:
    WellInfoLines(PageWriter& pages, const ReportInput& input)
        : pages_(pages),
          locale_(input.job.locale),
          flow_(pages, kSectionTitleTop + 4 * kBodyHeight, "Well Information") {}

    void row(const std::string& label, const std::string& value) {
        const int y = flow_.next();
        pages_.text(pages_.textX(kLabelX), y, label);
        const int valueX = pages_.textX(kValueX);
        pages_.text(valueX, y, ": " + value, kBodyHeight, Anchor::Left,
                    pages_.widthToRightEdge(valueX));
    }

    // A value with thousands separators and 2 decimals, and its unit where the data gave one.
    void amount(const char* label, double value, std::string_view unit) {
        std::string text = reportNumber(value, locale_);
        const std::string_view trimmed = rvx::trim(unit);
        if (!trimmed.empty()) text.append(" ").append(trimmed);
        row(label, text);
    }

    void line(const std::string& text) {
        // Free text uses the whole width from the label column, unlike row, which starts its value
        // at kValueX.
        pages_.text(pages_.textX(kLabelX), flow_.next(), text, kBodyHeight, Anchor::Left,
                    pages_.widthToRightEdge(pages_.textX(kLabelX)));
    }

    void skip(int lines) { flow_.skip(lines); }

private:
    PageWriter& pages_;
    const rvx::FormatSettings& locale_;
    LineFlow flow_;
};

void writeExtremes(WellInfoLines& lines, const Job& job) {
    const JobUnits& units = job.units;
    const std::optional<Extremes> pressure = extremesOf(job.data.Pressure);
    // The maximum pressure is written only when it is above zero, so a set of zeros or negatives
    // writes nothing.
    if (pressure && pressure->most > 0)
        lines.amount("MAX. PRESSURE", pressure->most, units.pressure);
    const std::optional<Extremes> temperature = extremesOf(job.data.Temperature);
    if (temperature && temperature->most > 0) {
        lines.amount("MAX. TEMPERATURE", temperature->most, units.temperature);
    }
    const std::optional<Extremes> depth = extremesOf(job.data.Depth);
    // A missing depth set, or one whose minimum is zero or less, ends the function here, so
    // tension and speed are then skipped even when they have data.
    if (!depth || depth->least <= 0) return;
    lines.amount("MIN. DEPTH", depth->least, units.depth);
    lines.amount("MAX. DEPTH", depth->most, units.depth);
    // Depth files without tension have no tension to state.
    if (const std::optional<Extremes> tension = extremesOf(job.data.Tension_b)) {
        lines.amount("MIN. TENSION", tension->least, units.tension);
        lines.amount("MAX. TENSION", tension->most, units.tension);
    }
    if (const std::optional<Extremes> speed = extremesOf(job.data.Speed_b)) {
        lines.amount("MIN. SPEED", speed->least, units.speed);
        lines.amount("MAX. SPEED", speed->most, units.speed);
    }
}

}  // namespace

void writeWellInformation(PageWriter& pages, const ReportInput& input) {
    pages.startSection();
    pages.title("Well Information", kSectionTitleTop);
    WellInfoLines lines(pages, input);
    const WellInfo& info = input.wellInfo;
    for (int row = 0; row < info.rowCount(); ++row) {
        const std::string& value = info.cell(row, WellInfo::ValueColumn);
        // Rows with an empty value are left out entirely, label included.
        if (!value.empty()) lines.row(info.cell(row, WellInfo::LabelColumn), value);
    }
    writeExtremes(lines, input.job);
    if (!input.options.has(ReportOption::Comment)) return;
    // Leaves a gap of four lines, then the heading, then one blank line, then each comment on a
    // line of its own.
    lines.skip(4);
    lines.line("COMMENTS:");
    lines.skip(1);
    for (const std::string& comment : input.comments) lines.line(comment);
}

}  // namespace veltrix
