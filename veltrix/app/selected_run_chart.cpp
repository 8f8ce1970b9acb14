/*
 * Draws the job's merge run as up to eight curves against a shared depth axis, with each curve on
 * its own horizontal value axis. The constructor builds the axes and curves from the kLooks table,
 * whose row i is series number i+1. showRun refills each curve from the merge records and keeps a
 * parallel copy of depth and value in points_. updateReadout searches that copy to build the two
 * read-out lines. runCurves_ keeps the visibility the last showRun asked for, so that
 * showDensities can combine it with the pseudo-density switch.
 */
#include "veltrix/app/selected_run_chart.h"

#include "common/fixed_text.h"
#include "common/text_catalogue.h"
#include "veltrix/app/chart_support.h"

namespace veltrix {
namespace {

// Looks the English text up in the "Charts" section of the catalogue and hands it to Qt.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Charts", english));
}

// Unit strings from the job are trimmed before they go into titles and read-outs.
QString trimmedUnit(std::string_view unit) {
    return QString::fromStdString(std::string(rvx::trim(unit)));
}

// One row per series: the axis title, its colour, the MergeRecord member holding the value, and
// how the read-out formats that value.
struct SeriesLook {
    const char* axisTitle;
    QColor colour;
    // A pointer to member, read as record.*value for each merge record.
    double MergeRecord::*value;
    // Read-out: caption, value with the decimals, then a blank and the job's unit (per depth
    // unit for the differences) or else a fixed suffix.
    const char* caption;
    int decimals;
    // Null when the read-out prints no job unit; then only the suffix follows the number.
    std::string JobUnits::*unit;
    bool perDepth;
    const char* suffix;
};

// Row order is fixed: row i is series number i+1 in Number, the object "MergeSeries<i+1>", and
// rows 0 to 3 go on bottom axes. For example, the Pseudo-Density row prints 3 decimals, the
// pressure unit, "/" and the depth unit, while the CCL row prints " counts".
const std::array<SeriesLook, SelectedRunChart::kSeriesCount> kLooks{{
    {"Speed", seriesColour::speed, &MergeRecord::speed, "Speed: ", 2, &JobUnits::speed, false, ""},
    {"Tension", seriesColour::tension, &MergeRecord::tension, "Tension: ", 2, &JobUnits::tension,
     false, ""},
    {"CCL", Qt::black, &MergeRecord::ccl, "CCL: ", 2, nullptr, false, " counts"},
    {"Pressure", Qt::blue, &MergeRecord::pressure, "Pressure: ", 2, &JobUnits::pressure, false, ""},
    {"Temperature", Qt::red, &MergeRecord::temperature, "Temperature: ", 2, &JobUnits::temperature,
     false, ""},
    {"Spinner", QColor(128, 0, 128), &MergeRecord::spinner, "rev/sec: ", 2, nullptr, false, ""},
    {"Pseudo-Density", QColor(0, 128, 128), &MergeRecord::pseudoDensity, "Density: ", 3,
     &JobUnits::pressure, true, ""},
    {"Differential Temperature", QColor(255, 0, 255), &MergeRecord::differentialTemperature,
     "Diff-Temp: ", 3, &JobUnits::temperature, true, ""},
}};

// Numbering starts at 1, so Speed maps to index 0 of curves_, axes_, points_ and kLooks.
enum Number { Speed = 1, Tension, Ccl, Pressure, Temperature, Spinner, Density, DiffTemp };

// Up to eight value axes share the chart's height with the depth track: each is kept to its
// tick labels and title, with ticks pointing away from the plot so none reaches into the next.
void compactValueAxis(QCPAxis& axis) {
    axis.setTickLength(0, 4);
    axis.setSubTickLength(0, 2);
    axis.setTickLabelPadding(2);
    axis.setLabelPadding(1);
    axis.setPadding(3);
}

}  // namespace

SelectedRunChart::SelectedRunChart(const Job& job, QWidget* parent) : DataChart(job, parent) {
    setObjectName(QStringLiteral("Chart5"));
    prepareDataChart(*this);
    // Depth grows downward.
    yAxis->setRangeReversed(true);
    // The default x axis is hidden because each series brings its own value axis.
    xAxis->setVisible(false);
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        const SeriesLook& look = kLooks[i];
        // Series 1 to 4 (speed, tension, CCL, pressure) get bottom axes and series 5 to 8 get top
        // axes, which spreads the eight axes over both edges.
        axes_[i] = axisRect()->addAxis(i < 4 ? QCPAxis::atBottom : QCPAxis::atTop);
        axes_[i]->setLabel(text(look.axisTitle));
        axes_[i]->grid()->setVisible(false);
        compactValueAxis(*axes_[i]);
        colourAxis(*axes_[i], look.colour);
        curves_[i] =
            addDepthCurve(axes_[i], yAxis, QStringLiteral("MergeSeries%1").arg(i + 1), look.colour);
    }
}

void SelectedRunChart::showJob() {
    // With a depth unit of " ft ", the title becomes "Depth ft".
    yAxis->setLabel(text("Depth ") + trimmedUnit(job().units.depth));
    replot();
}

void SelectedRunChart::showRun(const RunCurves& curves) {
    const JobDataSets& sets = job().data;
    const std::vector<MergeRecord>& records = job().mergeRun.records;
    // A data set counts as present only with more than one point, so a single reading draws
    // nothing.
    const bool rtd = sets.BHT.size() > 1;
    const bool temperature = sets.Temperature.size() > 1;
    // Entries follow kLooks order. Pseudo-density reuses the pressure check, and differential
    // temperature reuses the temperature-or-BHT check.
    const std::array<bool, kSeriesCount> hasData{
        sets.Speed_b.size() > 1,  sets.Tension_b.size() > 1, sets.CCL.size() > 1,
        sets.Pressure.size() > 1, rtd || temperature,        sets.Spinner.size() > 1,
        sets.Pressure.size() > 1, rtd || temperature};
    // The direction the run went, so the read-out searches depths in the order they were passed.
    const double direction = job().runDirection;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        Points& points = points_[i];
        points = {};
        QVector<QCPCurveData> drawn;
        for (const MergeRecord& record : records) {
            double value = record.*kLooks[i].value;
            // For the temperature series, a non-null RTD reading replaces the record's temperature
            // whenever BHT data exists. Records without an RTD reading keep their temperature.
            if (i + 1 == Temperature && rtd && record.rtd != kNullValue) value = record.rtd;
            // A series without data gets no points at all, and null values are skipped so they
            // never plot as numbers.
            if (!hasData[i] || value == kNullValue) continue;
            // The curve parameter is the running count of kept points, so the curve is drawn in
            // record order: the third kept record gets 2. The key is the value on the series' axis
            // and the depth is plotted on the y axis.
            drawn.append({static_cast<double>(drawn.size()), value, record.depth});
            // The depth is stored with the direction's sign: with direction -1, a depth of 1500 is
            // stored as -1500. updateReadout applies the same factor to the mouse depth and
            // removes it again for printing.
            points.depths.push_back(record.depth * direction);
            points.values.push_back(value);
        }
        // The true flag says the data is already sorted, which holds because the parameter only
        // grows.
        curves_[i]->data()->set(drawn, true);
        // Each series' own axis is fitted to that series' values.
        curves_[i]->rescaleKeyAxis();
    }
    if (!records.empty()) {
        // minmax orders the first and last depths, so runs going either way give a valid range.
        // With no records, the depth range is left as it was.
        const auto [shallow, deep] = std::minmax(records.front().depth, records.back().depth);
        yAxis->setRange(shallow, deep);
    }
    // Stored before the setShown calls so that showDensities, here and later, can read the run's
    // wishes.
    runCurves_ = curves;
    setShown(Speed, curves.speed);
    setShown(Tension, curves.tension);
    setShown(Ccl, curves.ccl);
    setShown(Pressure, curves.pressure);
    setShown(Temperature, curves.temperature);
    setShown(Spinner, curves.spinner);
    // The density series show only when both the job switch and the run allow them; showDensities
    // also replots.
    showDensities(job().includePseudoDensity);
}

void SelectedRunChart::clearRun() {
    // runCurves_ and the curve visibility are left as they are; only the data is dropped.
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        curves_[i]->data()->clear();
        points_[i] = {};
    }
    replot();
}

void SelectedRunChart::showDensities(bool show) {
    setShown(Density, show && runCurves_.pseudoDensity);
    setShown(DiffTemp, show && runCurves_.differentialTemperature);
    replot();
}

void SelectedRunChart::setShown(int number, bool shown) {
    const auto at = static_cast<std::size_t>(number - 1);
    curves_[at]->setVisible(shown);
    axes_[at]->setVisible(shown);
}

RunCurves SelectedRunChart::shownCurves() const {
    // Reports actual curve visibility, so the density entries already include the pseudo-density
    // switch.
    const auto shown = [this](int number) { return series(number).visible(); };
    return {shown(Speed),       shown(Tension), shown(Ccl),     shown(Pressure),
            shown(Temperature), shown(Spinner), shown(Density), shown(DiffTemp)};
}

void SelectedRunChart::updateReadout(const QPointF& position) {
    const double direction = job().runDirection;
    // The mouse position is turned into the same signed depth that points_ holds.
    const double mouseDepth = yAxis->pixelToCoord(position.y()) * direction;
    PickState nearest;
    int found = 0;
    long foundIndex = -1;
    // The shared PickState goes to every search. The last series to return an index wins, which
    // the descending order makes the lowest-numbered series that returned one.
    for (int number = kSeriesCount; number >= 1; --number) {
        const auto at = static_cast<std::size_t>(number - 1);
        if (!curves_[at]->visible()) continue;
        // Each query uses its own axis's scale, because every series has its own value range.
        const PickQuery query{mouseDepth, position.x(), axisScale(*axes_[at]),
                              PickedIndex::PointItself};
        const long index =
            nearestAlongKey(points_[at].depths, points_[at].values, false, query, nearest);
        if (index >= 0) {
            found = number;
            foundIndex = index;
        }
    }
    if (found == 0) {
        // No visible series had a point near the mouse, so both read-out lines are cleared.
        Q_EMIT readout({}, {});
        return;
    }
    const Points& points = points_[static_cast<std::size_t>(found - 1)];
    const auto point = static_cast<std::size_t>(foundIndex);
    const SeriesLook& look = kLooks[static_cast<std::size_t>(found - 1)];
    const JobUnits& units = job().units;
    // The first line is assembled as caption, number, optional unit, optional "/depth unit", then
    // the suffix. For example, Spinner has no unit and an empty suffix, so it reads "rev/sec: "
    // followed by the number.
    QString first = text(look.caption) + readoutNumber(points.values[point], look.decimals);
    if (look.unit) first += " " + trimmedUnit(units.*look.unit);
    if (look.perDepth) first += "/" + trimmedUnit(units.depth);
    first += text(look.suffix);
    // Multiplying by the direction again restores the true depth for display.
    const double depth = points.depths[point] * direction;
    Q_EMIT readout(first,
                   text("Depth: ") + readoutNumber(depth) + QString::fromStdString(units.depth));
}

}  // namespace veltrix
