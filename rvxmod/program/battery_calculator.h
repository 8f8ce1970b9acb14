#pragma once

#include <optional>
#include <string>

#include "common/result.h"
#include "common/user_port.h"
#include "rvxmod/model/tool_string.h"
#include "rvxmod/program/current_draw_files.h"
#include "rvxmod/program/program_grid.h"

namespace rvxmod::program {

// What the "Battery Usage" box holds when Calculate is pressed, as typed.
struct BatteryInputs {
    std::string cclCount;
    std::string rtdCount;
    std::string rarodCount;
    std::string temperature;
    bool degF = false;
    std::string jobLength;
    bool days = false;
    std::string capacity;  // ampere-hours; may be empty
};

struct BatteryResult {
    double chargeUsed = 0;  // ampere-hours
    // Percent of the usable charge (capacity less a quarter of self-discharge) left after the
    // job; negative when the battery cannot last. Only with a capacity above 0.
    std::optional<double> remaining;
};

// Whole part plus one when the fraction is one half or more.
long long Round(double value);

// The usable temperature range as the Min and Max labels show it, in degrees C or F.
struct TemperatureRange {
    double min = 0;
    double max = 0;
};

// Sensor counts of the connected tool string: CCL, RTD and RarodIdirura tools.
struct SensorCounts {
    int ccl = 0;
    int rtd = 0;
    int rarod = 0;
};
SensorCounts connectedSensorCounts(const TToolChain& toolChain);

// The job length the program grid gives: the durations from interval 1 to the first empty one,
// in hours.
rvx::Result<double> programGridHours(const ProgramGrid& grid);

// The job length edit's text for a length in hours: two decimals, in days when days is set.
std::string jobLengthText(double hours, bool days);

// The charge used as its label shows it, two decimals.
std::string chargeUsedText(const BatteryResult& result);

// The battery-life estimate of one run of the program: current-draw tables loaded at start-up,
// and the self-discharge warning shown with the first estimate that has a capacity.
class BatteryCalculator {
public:
    explicit BatteryCalculator(CurrentDrawTables tables) : tables_(std::move(tables)) {}

    // New tables, e.g. read again after a language change; the warning stays as it was.
    void setTables(CurrentDrawTables tables) { tables_ = std::move(tables); }
    TemperatureRange shownRange(bool degF) const;

    // "Calculate": every check fails with its message through the user port and gives nothing.
    std::optional<BatteryResult> Calculate(const BatteryInputs& inputs, rvx::UserPort& user);

private:
    rvx::Result<BatteryResult> estimate(const BatteryInputs& inputs) const;

    CurrentDrawTables tables_;
    bool selfDischargeWarned_ = false;
};

// "Deg C" or "Deg F".
std::string temperatureUnitText(bool degF);
// The range labels' texts: "Min" and "Max" with the value, no decimals.
std::string minText(const TemperatureRange& range);
std::string maxText(const TemperatureRange& range);

// The texts of the result labels and of the note, in the interface language.
std::string chargeUsedLabel();
std::string remainingLabel();
std::string cautionText();
std::string selfDischargeText();

}  // namespace rvxmod::program
