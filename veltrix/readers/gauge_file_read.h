#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "veltrix/data/data_set.h"
#include "veltrix/data/job.h"
#include "veltrix/readers/read_stop.h"

namespace veltrix {

// What reading a gauge or RVX file needs from the job and the machine.
struct GaugeReadContext {
    DateOrder dateOrder = DateOrder::YearMonthDay;
    char dateSeparator = '/';
    char timeSeparator = ':';
    char decimalSeparator = '.';
    char listSeparator = ',';
    // Multiplies every CCL value while it is read.
    double cclGain = kDefaultCclGain;
};

GaugeReadContext gaugeReadContextOf(const Job& job);

// Unit texts of the units line, without their parentheses.
struct GaugeUnits {
    std::string pressure;
    std::string temperature;
    std::string ccl;
    // The borehole temperature: the temperature column of CCL/RTD files, the RTD column of RVX
    // files.
    std::string rtd;
    std::string spinner;
};

// What a pressure, CCL/RTD, spinner or RVX file gives. The data sets are named as the job names
// them; a kind fills only its own.
struct GaugeFileRead {
    DataKind kind = DataKind::Pressure;
    rvx::DateTime start = 0;
    // As written, parentheses kept.
    std::string timeUnitToken;
    GaugeUnits units;
    // Pressure files: the Recorder layout (comma-separated) rather than the gauge layout.
    bool recorderLayout = false;
    // CCL/RTD files: whether the file has a CCL column or only temperatures.
    bool hasCclColumn = false;
    DataSet Pressure;
    DataSet Temperature;
    DataSet CCL;
    DataSet BHT;
    DataSet Spinner;
    // Set when the file could not be read to its end; the data sets keep the lines before.
    std::optional<ReadStop> stop;
};

struct NamedDataSet {
    std::string_view name;
    const DataSet* set;
};

// The data sets a file of the kind fills, in the job's order: a CCL/RTD file without a CCL
// column fills only `BHT`.
std::vector<NamedDataSet> filledDataSets(const GaugeFileRead& read);

}  // namespace veltrix
