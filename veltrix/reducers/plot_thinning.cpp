#include "veltrix/reducers/plot_thinning.h"

#include <cstddef>
#include <vector>

#include "common/step_entry.h"
#include "common/text_catalogue.h"

namespace veltrix {
namespace {

// The indices, in the numbering before the pass, that the rule deletes from `count` points. The
// rule deletes at position i of the shrinking list and then passes over the point that moved up
// into position i; `next` follows which original point stands at position i.
std::vector<std::size_t> deletedIndices(std::size_t count, int every) {
    std::vector<std::size_t> deleted;
    std::size_t size = count;
    std::size_t position = 1;
    std::size_t next = 1;
    int counter = 1;
    do {
        if (counter < every) {
            if (position < size) {
                deleted.push_back(next++);
                --size;
            }
            ++counter;
        } else {
            counter = 1;
        }
        if (position < size) ++next;
        ++position;
    } while (position < size);
    return deleted;
}

// Removes the listed indices (ascending) that the series has, in one pass.
void removeIndices(PlotSeries& series, const std::vector<std::size_t>& deleted) {
    std::size_t kept = 0;
    std::size_t gone = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (gone < deleted.size() && deleted[gone] == i) {
            ++gone;
            continue;
        }
        series.x[kept] = series.x[i];
        series.y[kept] = series.y[i];
        ++kept;
    }
    series.x.resize(kept);
    series.y.resize(kept);
}

}  // namespace

void thinPlot(PlotCopy& copy, int every) {
    if (copy.series.empty()) return;
    const std::vector<std::size_t> deleted = deletedIndices(copy.pointCount(), every);
    if (deleted.empty()) return;
    for (PlotSeries& series : copy.series) removeIndices(series, deleted);
}

rvx::Result<int> parseReduceEvery(std::string_view text) {
    return rvx::parseStepEntry(text, rvx::trText("Reducer", "Reduce every"));
}

}  // namespace veltrix
