/*
 * Computes a merge run: one record per depth step from the run start, each holding the time the
 * tool crossed that depth and the gauge readings at that time. computeMergeRun checks the request,
 * then walks DepthCrossing step by step while one GaugeCursor per gauge reads forward in time.
 * RunRecords stores each reading shifted by its sensor's offset in records, then derives
 * pseudo-density and differential temperature from neighbouring records. The loop stops at
 * SelPoint2, at the record limit, when no crossing is found, or on a non-finite time, which marks
 * the outcome interrupted.
 */
#include "veltrix/merge/record_loop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/text_catalogue.h"
#include "veltrix/merge/depth_crossing.h"
#include "veltrix/merge/depth_interval.h"
#include "veltrix/merge/gauge_cursor.h"

namespace veltrix {
namespace {

using Index = std::ptrdiff_t;
using Field = double MergeRecord::*;

// Each sensor's offset in records: its distance below the reference divided by the step.
struct RecordOffsets {
    Index pressure;
    Index temperature;
    Index ccl;
    Index rtd;
    Index spinner;
};

RecordOffsets recordOffsetsOf(const SensorOffsets& offsets, double step) {
    auto records = [step](double distance) {
        return static_cast<Index>(std::lround(distance / step));
    };
    return {records(offsets.pressure), records(offsets.temperature), records(offsets.ccl),
            records(offsets.rtd), records(offsets.spinner)};
}

// No record can lie further from the start depth than the farthest point of the run, so readings
// shifted beyond that are dropped rather than stored in records that would be trimmed anyway.
Index recordLimitOf(const DataSet& depth, std::size_t start, std::size_t end, double interval) {
    // Scans every depth point between the two run points, in either order. Example: a start at
    // 1000, a farthest depth of 1100 and an interval of 0.5 give 200 + 2 = 202 records.
    const double startDepth = depth.y(start);
    double farthest = 0;
    for (std::size_t i = std::min(start, end); i <= std::max(start, end); ++i) {
        farthest = std::max(farthest, std::abs(depth.y(i) - startDepth));
    }
    return static_cast<Index>(farthest / interval) + 2;
}

// The records of a run. A record is created, all null, when first written, so readings shifted
// ahead of the loop are never wiped when the loop reaches their record.
class RunRecords {
public:
    explicit RunRecords(Index limit) : limit_(limit) {
        records_.reserve(static_cast<std::size_t>(limit));
    }

    bool holds(Index index) const { return index >= 0 && index < limit_; }

    MergeRecord& at(Index index) {
        // Growing to reach the index also creates every record between the old end and it.
        if (index >= size()) records_.resize(static_cast<std::size_t>(index) + 1);
        return records_[static_cast<std::size_t>(index)];
    }

    // A reading taken at record s lands at record s + offset.
    void put(Index s, Index offset, Field field, double value) {
        // A shifted index outside 0 up to the limit drops the reading.
        if (holds(s + offset)) at(s + offset).*field = value;
    }

    // (source of record s + offset − source of the record before) / depth step at record s.
    void putDifference(Index s, Index offset, Field source, Field target) {
        const Index index = s + offset;
        // Record 0 has no record before it, so nothing is derived there.
        if (index <= 0 || !holds(index)) return;
        // At s == 0 there is no previous depth step to divide by, so the value is null.
        at(index).*target = s == 0 ? kNullValue : difference(index, s, source);
    }

    // The loop creates every record below count, so this only drops records beyond it that shifted
    // readings created.
    std::vector<MergeRecord> take(Index count) && {
        records_.resize(static_cast<std::size_t>(count));
        return std::move(records_);
    }

private:
    Index size() const { return static_cast<Index>(records_.size()); }

    // The values come from the shifted records, but the depth step comes from records s and s − 1,
    // which the loop has filled. Example: 1500 and 1498 over depths 1004 and 1003.5 give 2 / 0.5 =
    // 4. A null neighbour gives null.
    double difference(Index index, Index s, Field source) {
        const double now = at(index).*source;
        const double before = at(index - 1).*source;
        if (now == kNullValue || before == kNullValue) return kNullValue;
        return (now - before) / (at(s).depth - at(s - 1).depth);
    }

    Index limit_;
    std::vector<MergeRecord> records_;
};

// Validates the depth interval first, then requires both run points to be indices into the depth
// series.
rvx::Status checkRequest(const MergeRunRequest& request) {
    if (rvx::Status interval = checkDepthInterval(request.depthInterval); !interval)
        return interval;
    const MergeSelection& selection = request.selection;
    const auto points = static_cast<Index>(request.series.Depth_m.size());
    const auto inside = [points](int index) { return index >= 0 && index < points; };
    if (!inside(selection.SelRunXY1) || !inside(selection.SelRunXY2)) {
        return rvx::fail(rvx::trText("Merge", "The run points lie outside the depth data."));
    }
    return rvx::ok();
}

}  // namespace

rvx::Result<MergeOutcome> computeMergeRun(const MergeRunRequest& request) {
    if (rvx::Status checked = checkRequest(request); !checked) return checked.error();
    const MergeSeries& series = request.series;
    const MergeSelection& selection = request.selection;
    const auto start = static_cast<std::size_t>(selection.SelRunXY1);
    const auto end = static_cast<std::size_t>(selection.SelRunXY2);
    const double startDepth = series.Depth_m.y(start);

    MergeOutcome outcome;
    // Equal start and end depths count as a forward run.
    outcome.runDirection = series.Depth_m.y(end) >= startDepth ? 1 : -1;
    // The step is signed: an interval of 0.25 in a run going up gives -0.25. The record limit uses
    // the unsigned interval.
    const double step = outcome.runDirection * request.depthInterval;
    const RecordOffsets offsets = recordOffsetsOf(request.offsets, step);
    RunRecords records(recordLimitOf(series.Depth_m, start, end, request.depthInterval));

    DepthCrossing crossing(series.Depth_m, series.Speed_m, start, end, outcome.runDirection);
    // Every cursor starts at the first sample at or after the run start time, so the forward-only
    // reads begin there.
    const double runStart = selection.SelPoint1;
    GaugeCursor tension(series.Tension_m, runStart);
    GaugeCursor ccl(series.CCL_m, runStart);
    GaugeCursor pressure(series.Pressure_m, runStart);
    GaugeCursor temperature(series.Temp_m, runStart);
    GaugeCursor rtd(series.RTD_m, runStart);
    GaugeCursor spinner(series.Spinner_m, runStart);

    Index s = 0;
    // Goes on until SelPoint2 is passed or the next record would exceed the limit.
    for (; crossing.goesOnBefore(selection.SelPoint2) && records.holds(s); ++s) {
        const double depth = startDepth + static_cast<double>(s) * step;
        const auto passage = crossing.pass(depth);
        // No crossing ends the run quietly. A non-finite time below ends it as interrupted.
        if (!passage) break;
        const double time = passage->time;
        if (!std::isfinite(time)) {
            outcome.interrupted = true;
            break;
        }
        {
            // Fill in place: readings shifted ahead may already sit in this record.
            MergeRecord& record = records.at(s);
            record.time = time;
            record.depth = depth;
            record.speed = passage->speed;
            // Tension is stored at its own step, without an offset.
            record.tension = tension.readAt(time).value;
        }
        const GaugeCursor::Reading collar = ccl.readAt(time);
        // Stays raised once any CCL read finds its previous sample after the time asked for.
        outcome.cclBehindDepth = outcome.cclBehindDepth || collar.previousAfterTime;
        records.put(s, offsets.ccl, &MergeRecord::ccl, collar.value);
        records.put(s, offsets.pressure, &MergeRecord::pressure, pressure.readAt(time).value);
        records.put(s, offsets.temperature, &MergeRecord::temperature,
                    temperature.readAt(time).value);
        records.put(s, offsets.rtd, &MergeRecord::rtd, rtd.readAt(time).value);
        records.put(s, offsets.spinner, &MergeRecord::spinner, spinner.readAt(time).value);

        // Differences are taken only once the cursor has moved past the first sample.
        if (pressure.hasData() && pressure.runningIndex() > 0) {
            records.putDifference(s, offsets.pressure, &MergeRecord::pressure,
                                  &MergeRecord::pseudoDensity);
        }
        // The RTD wins when it has moved; otherwise the gauge temperature gives the differential
        // temperature.
        if (rtd.hasData() && rtd.runningIndex() > 0) {
            records.putDifference(s, offsets.rtd, &MergeRecord::rtd,
                                  &MergeRecord::differentialTemperature);
        } else if (temperature.hasData() && temperature.runningIndex() > 0) {
            records.putDifference(s, offsets.temperature, &MergeRecord::temperature,
                                  &MergeRecord::differentialTemperature);
        }
    }
    // On a break s is not counted, so the record of the failed step is dropped, even if shifted
    // readings reached it.
    outcome.run.records = std::move(records).take(s);
    // The stored step keeps its sign, and the LAS STEP field shows it.
    outcome.run.step = step;
    return outcome;
}

}  // namespace veltrix
