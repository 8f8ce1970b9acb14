/*
 * Computes pressure and temperature gradients between consecutive stops of a gradient table and
 * collects points for their plot. calculateGradients first fills the TVD column, then walks the
 * rows pairwise through computePair. computePair reads the cells through TableNumbers, writes two
 * gradient cells into the later row and appends the later stop to the plot. The walk ends at the
 * first later stop without positive pressure or at the first error. clearGradients empties the
 * computed columns and the plot.
 */
#include "veltrix/gradients/gradient_calculation.h"

#include <algorithm>
#include <string>

#include "common/number_format.h"
#include "common/text_catalogue.h"
#include "veltrix/gradients/cell_number.h"
#include "veltrix/gradients/tvd_fill.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "Gradients";

struct StopValues {
    double pressure = 0;
    double tvd = 0;
    double temperature = 0;
};

// Reads cells as numbers with the given separator; it holds a reference to the table, so it must
// not outlive it.
class TableNumbers {
public:
    TableNumbers(const GradientTable& table, char decimalSeparator)
        : table_(table), separator_(decimalSeparator) {}

    rvx::Result<double> at(int row, int column) const {
        return cellNumber(table_.cell(row, column), separator_);
    }

    // Reads pressure, TVD and temperature in that order and returns the first failing cell's
    // message.
    rvx::Result<StopValues> stop(int row) const {
        const rvx::Result<double> pressure = at(row, GradientTable::PressureColumn);
        if (!pressure) return pressure.error();
        const rvx::Result<double> tvd = at(row, GradientTable::TvdColumn);
        if (!tvd) return tvd.error();
        const rvx::Result<double> temperature = at(row, GradientTable::TemperatureColumn);
        if (!temperature) return temperature.error();
        return StopValues{*pressure, *tvd, *temperature};
    }

private:
    const GradientTable& table_;
    char separator_;
};

enum class PairOutcome { Computed, Skipped, EndOfCalculation };

// The pair of stops in rows `row - 1` and `row`.
rvx::Result<PairOutcome> computePair(StopGradients& gradients, int row, char decimalSeparator) {
    const TableNumbers numbers(gradients.table, decimalSeparator);
    const rvx::Result<double> previousPressure = numbers.at(row - 1, GradientTable::PressureColumn);
    if (!previousPressure) return previousPressure.error();
    // A previous stop without positive pressure (NaN too, since the comparison is false) skips
    // this pair, and the loop goes on with the next row.
    if (!(*previousPressure > 0)) return PairOutcome::Skipped;
    const rvx::Result<double> pressure = numbers.at(row, GradientTable::PressureColumn);
    if (!pressure) return pressure.error();
    // A later stop without positive pressure ends the whole calculation; gradients already written
    // stay in the table.
    if (!(*pressure > 0)) return PairOutcome::EndOfCalculation;
    const rvx::Result<StopValues> previous = numbers.stop(row - 1);
    if (!previous) return previous.error();
    const rvx::Result<StopValues> current = numbers.stop(row);
    if (!current) return current.error();
    const double verticalDistance = current->tvd - previous->tvd;
    // Two stops at the same TVD would divide by zero; the error reaches calculateGradients, which
    // shows it under its repeated-stop warning.
    if (verticalDistance == 0) {
        return rvx::fail(rvx::trText(kContext, "Floating point division by zero"));
    }
    // Gradients are per unit of TVD, e.g. pressure 1000 to 1045 over TVD 2000 to 2100 gives
    // 0.4500, written with 4 decimals into the later row.
    const double pressureGradient = (current->pressure - previous->pressure) / verticalDistance;
    const double temperatureGradient =
        (current->temperature - previous->temperature) / verticalDistance;
    gradients.table.setCell(row, GradientTable::PressureGradientColumn,
                            rvx::formatFixed(pressureGradient, 4, decimalSeparator));
    gradients.table.setCell(row, GradientTable::TemperatureGradientColumn,
                            rvx::formatFixed(temperatureGradient, 4, decimalSeparator));
    // Only the later stop of each pair is plotted, so the stop in row 0 never appears on the plot.
    gradients.plot.pressure.push_back({current->pressure, current->tvd});
    gradients.plot.temperature.push_back({current->temperature, current->tvd});
    return PairOutcome::Computed;
}

}  // namespace

bool calculateGradients(StopGradients& gradients, char decimalSeparator, rvx::UserPort& port) {
    const GradientTable& table = gradients.table;
    // An empty table or an empty first depth cell leaves everything untouched and answers false;
    // every other path answers true, even after an error.
    if (table.rowCount() == 0 || table.cell(0, GradientTable::DepthColumn).empty()) return false;
    const rvx::Status tvd = fillTvd(gradients, decimalSeparator);
    // A TVD failure is shown as an error, and no gradient is computed.
    if (!tvd) {
        port.showError(tvd.error().message);
        return true;
    }
    // Only rows that are both stops and table rows are computed.
    const int stops = std::min(gradients.stops.stopCount(), table.rowCount());
    // Each pair ends at `row`, so with three stops the pairs are rows (0,1) and (1,2).
    for (int row = 1; row < stops; ++row) {
        const rvx::Result<PairOutcome> pair = computePair(gradients, row, decimalSeparator);
        if (!pair) {
            // The first failed pair stops the loop; cells written by earlier pairs stay.
            port.showWarning(
                rvx::trText(kContext, "Division by Zero, there must be a stop Gradient repeated") +
                "\n" + pair.error().message);
            return true;
        }
        if (*pair == PairOutcome::EndOfCalculation) return true;
    }
    return true;
}

void clearGradients(StopGradients& gradients) {
    for (const int column : {GradientTable::TvdColumn, GradientTable::PressureGradientColumn,
                             GradientTable::TemperatureGradientColumn}) {
        gradients.table.clearColumn(column);
    }
    gradients.plot = {};
}

}  // namespace veltrix
