/*
 * Builds the shared LAS test inputs. lasJob is a merged job whose run is computed from its own
 * depth record, and lasSource shows every curve and fills some well information rows. The LAS
 * document, file and las-js tests all start from these two and change one field.
 */
#pragma once

#include <string>
#include <vector>

#include "tests/veltrix/merge/merge_test_job.h"
#include "veltrix/merge/las_document.h"
#include "veltrix/merge/record_loop.h"

namespace veltrix::testing {

// A short downward run (100 ft to 100.8 ft) with every kind of gauge data, merged.
inline Job lasJob() {
    Job job;
    setDepthRecord(job, steadyDepths(100.0, 0.25, 4));
    job.data.Tension = timeSeries({0}, {0});
    // Gauge values are linear in the sample second, so a row's expected values follow from its
    // time; the spinner only starts at 2 s, which leaves earlier rows null.
    job.data.Tension_b = sampledSeries(-5, 10, [](double s) { return 500.0 + s; });
    job.data.Pressure = sampledSeries(-5, 10, [](double s) { return 1000.0 + 2.0 * s; });
    job.data.Temperature = sampledSeries(-5, 10, [](double s) { return 150.0 + 0.1 * s; });
    job.data.CCL = sampledSeries(-5, 10, [](double s) { return s > 1.5 ? 3.0 : -1.0; });
    job.data.BHT = sampledSeries(-5, 10, [](double s) { return 160.0 + 0.2 * s; });
    job.data.Spinner = sampledSeries(2, 10, [](double s) { return 10.0 + s; });
    job.units.pressure = "psi";
    // The blanks around degF are kept here; the documents show the unit as degF.
    job.units.temperature = " degF ";
    job.starts.depthFile = dayAt(0);
    job.flags.merged = true;
    selectRun(job, 0, 4);
    const rvx::Result<MergeOutcome> outcome = computeMergeRun(requestFor(job));
    // When the merge fails, mergeRun and runDirection stay as default-built.
    if (outcome) {
        job.mergeRun = outcome->run;
        job.runDirection = outcome->runDirection;
    }
    return job;
}

// Every curve shown, and the well information rows the file reads.
inline LasSource lasSource() {
    LasSource source;
    source.curves = RunCurves{true, true, true, true, true, true, true, true};
    // All 22 entries exist; those not set here stay empty.
    source.wellValues = std::vector<std::string>(22);
    source.wellValues[0] = "Acme Oil";
    source.wellValues[1] = "W-1";
    source.wellValues[2] = "North";
    source.wellValues[15] = "Sec 12";
    source.wellValues[16] = "42-000-00000";
    source.wellValues[17] = "USA";
    source.wellValues[18] = "Harris";
    source.wellValues[19] = "TX";
    source.wellValues[20] = "Acme Services";
    source.wellValues[21] = "UWI-9";
    return source;
}

}  // namespace veltrix::testing
