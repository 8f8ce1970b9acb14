#include "veltrix/gradients/tvd_fill.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "common/number_format.h"
#include "veltrix/gradients/cell_number.h"

namespace veltrix {
namespace {

struct SurveyPoint {
    double md = 0;
    double tvd = 0;
};

struct Segment {
    SurveyPoint lower;
    SurveyPoint upper;
};

// Reads the survey table's cells as numbers, failing on the first that is not one.
class Survey {
public:
    Survey(const TvdTable& table, char decimalSeparator)
        : table_(table), separator_(decimalSeparator) {}

    int size() const { return table_.pointCount(); }

    rvx::Result<double> md(int row) const {
        return cellNumber(table_.cell(row, TvdTable::MeasuredDepthColumn), separator_);
    }

    rvx::Result<SurveyPoint> point(int row) const {
        const rvx::Result<double> depth = md(row);
        if (!depth) return depth.error();
        const rvx::Result<double> vertical =
            cellNumber(table_.cell(row, TvdTable::TrueVerticalDepthColumn), separator_);
        if (!vertical) return vertical.error();
        return SurveyPoint{*depth, *vertical};
    }

    // The first row from the top whose measured depth passes the test; nothing when none does.
    rvx::Result<std::optional<int>> firstRow(const std::function<bool(double)>& passes) const {
        for (int row = 0; row < size(); ++row) {
            const rvx::Result<double> depth = md(row);
            if (!depth) return depth.error();
            if (passes(*depth)) return std::optional<int>(row);
        }
        return std::optional<int>();
    }

private:
    const TvdTable& table_;
    char separator_;
};

// Of the rows deeper (or shallower) than `from`, the one nearest to it: the second point of the
// survey's end segment.
rvx::Result<std::optional<SurveyPoint>> nextDistinct(const Survey& survey, double from,
                                                     bool deeper) {
    std::optional<SurveyPoint> best;
    for (int row = 0; row < survey.size(); ++row) {
        const rvx::Result<SurveyPoint> point = survey.point(row);
        if (!point) return point.error();
        const bool onSide = deeper ? point->md > from : point->md < from;
        const bool nearer = !best || (deeper ? point->md < best->md : point->md > best->md);
        if (onSide && nearer) best = *point;
    }
    return best;
}

// The segment at the end of the survey nearest to a depth outside it: the shallowest two
// distinct depths above it, the deepest two below it. Nothing when the survey has one depth.
rvx::Result<std::optional<Segment>> endSegment(const Survey& survey, bool aboveSurvey) {
    std::optional<SurveyPoint> end;
    for (int row = 0; row < survey.size(); ++row) {
        const rvx::Result<SurveyPoint> point = survey.point(row);
        if (!point) return point.error();
        if (!end || (aboveSurvey ? point->md < end->md : point->md > end->md)) end = *point;
    }
    const rvx::Result<std::optional<SurveyPoint>> other =
        nextDistinct(survey, end->md, aboveSurvey);
    if (!other) return other.error();
    if (!*other) return std::optional<Segment>();
    return std::optional<Segment>(aboveSurvey ? Segment{*end, **other} : Segment{**other, *end});
}

rvx::Result<std::optional<Segment>> segmentFor(const Survey& survey, double md) {
    const auto lower = survey.firstRow([md](double depth) { return depth <= md; });
    if (!lower) return lower.error();
    const auto upper = survey.firstRow([md](double depth) { return depth >= md; });
    if (!upper) return upper.error();
    if (!*lower || !*upper) return endSegment(survey, !*lower);
    const rvx::Result<SurveyPoint> low = survey.point(**lower);
    if (!low) return low.error();
    const rvx::Result<SurveyPoint> up = survey.point(**upper);
    if (!up) return up.error();
    return std::optional<Segment>(Segment{*low, *up});
}

double tvdOn(const std::optional<Segment>& segment, double md) {
    if (!segment) return md;
    const SurveyPoint& lo = segment->lower;
    const SurveyPoint& up = segment->upper;
    if (!(up.tvd - lo.tvd > 0) || up.md == lo.md) return md;
    return up.tvd + (up.tvd - lo.tvd) / (up.md - lo.md) * (md - up.md);
}

void copyDepths(GradientTable& table, int stops) {
    for (int row = 0; row < stops; ++row) {
        table.setCell(row, GradientTable::TvdColumn, table.cell(row, GradientTable::DepthColumn));
    }
}

}  // namespace

rvx::Status fillTvd(StopGradients& gradients, char decimalSeparator) {
    GradientTable& table = gradients.table;
    const int stops = std::min(gradients.stops.stopCount(), table.rowCount());
    if (!gradients.deviated) {
        copyDepths(table, stops);
        return rvx::ok();
    }
    const rvx::Result<double> firstTvd =
        cellNumber(gradients.tvd.cell(0, TvdTable::TrueVerticalDepthColumn), decimalSeparator);
    if (!firstTvd) return firstTvd.error();
    // A negative first TVD marks a survey that is not in use.
    if (*firstTvd < 0) {
        copyDepths(table, stops);
        return rvx::ok();
    }
    const Survey survey(gradients.tvd, decimalSeparator);
    for (int row = 0; row < stops; ++row) {
        const rvx::Result<double> md =
            cellNumber(table.cell(row, GradientTable::DepthColumn), decimalSeparator);
        if (!md) return md.error();
        const rvx::Result<std::optional<Segment>> segment = segmentFor(survey, *md);
        if (!segment) return segment.error();
        table.setCell(row, GradientTable::TvdColumn,
                      rvx::formatGeneral(tvdOn(*segment, *md), decimalSeparator));
    }
    return rvx::ok();
}

}  // namespace veltrix
