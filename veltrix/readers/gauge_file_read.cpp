/*
 * Gathers what reading a file takes from the job, and lists by name the data sets that a read of
 * each kind filled.
 */
#include "veltrix/readers/gauge_file_read.h"

namespace veltrix {

GaugeReadContext gaugeReadContextOf(const Job& job) {
    // The separators and gain are copied into the context, so the reader works on these values,
    // not on the job.
    return {.dateOrder = job.dateOrder,
            .dateSeparator = job.locale.dateSeparator,
            .timeSeparator = job.locale.timeSeparator,
            .decimalSeparator = job.locale.decimalSeparator,
            .listSeparator = job.locale.listSeparator,
            .cclGain = job.cclGain};
}

// The entries point into read, so the list is usable only while read lives. Depth gives an empty
// list.
std::vector<NamedDataSet> filledDataSets(const GaugeFileRead& read) {
    switch (read.kind) {
        case DataKind::Pressure:
            return {{"Pressure", &read.Pressure}, {"Temperature", &read.Temperature}};
        case DataKind::Ccl:
            if (!read.hasCclColumn) return {{"BHT", &read.BHT}};
            return {{"CCL", &read.CCL}, {"BHT", &read.BHT}};
        case DataKind::Spinner:
            return {{"Spinner", &read.Spinner}};
        case DataKind::Rvx:
            return {{"Pressure", &read.Pressure},
                    {"Temperature", &read.Temperature},
                    {"CCL", &read.CCL},
                    {"BHT", &read.BHT},
                    {"Spinner", &read.Spinner}};
        case DataKind::Depth:
            break;
    }
    return {};
}

}  // namespace veltrix
