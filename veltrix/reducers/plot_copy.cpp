/*
 * Builds a reducer's own copy of the source chart and picks which copied series counts.
 * copySourcePlot returns an empty copy when the counted source series has no points. Otherwise
 * copyAll copies each listed data set's xs and ys into a new PlotSeries, in list order, so the
 * counted series becomes series 0.
 */
#include "veltrix/reducers/plot_copy.h"

#include <initializer_list>

namespace veltrix {
namespace {

PlotSeries copyOf(const DataSet& set) {
    const auto xs = set.xs();
    const auto ys = set.ys();
    return {{xs.begin(), xs.end()}, {ys.begin(), ys.end()}};
}

PlotCopy copyAll(std::initializer_list<const DataSet*> sources) {
    PlotCopy copy;
    for (const DataSet* source : sources) copy.series.push_back(copyOf(*source));
    return copy;
}

}  // namespace

const PlotSeries& PlotCopy::rowSeries() const {
    // A static empty series keeps the returned reference valid when the copy has no series.
    static const PlotSeries none;
    if (series.empty()) return none;
    // Ties go to series 1: sizes 100 and 100 give series 1, and 100 and 80 give series 0.
    if (series.size() > 1 && series[1].size() >= series[0].size()) return series[1];
    return series[0];
}

const DataSet& countedSourceSeries(const Job& job, ReducerKind kind) {
    switch (kind) {
        case ReducerKind::Depth:
            return job.data.Depth;
        case ReducerKind::Pressure:
            return job.data.Pressure;
        case ReducerKind::Ccl:
            break;
    }
    // Ccl, and any value outside the listed cases, counts CCL.
    return job.data.CCL;
}

PlotCopy copySourcePlot(const Job& job, ReducerKind kind) {
    if (countedSourceSeries(job, kind).empty()) return {};
    const JobDataSets& data = job.data;
    switch (kind) {
        case ReducerKind::Depth:
            return copyAll({&data.Depth, &data.Speed_b, &data.Tension_b});
        case ReducerKind::Pressure:
            return copyAll({&data.Pressure, &data.Temperature});
        case ReducerKind::Ccl:
            break;
    }
    return copyAll({&data.CCL, &data.BHT});
}

}  // namespace veltrix
