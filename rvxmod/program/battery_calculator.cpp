/*
 * Estimates the charge a job uses and the battery percentage left after it, from the typed Battery
 * Usage fields and the loaded current-draw tables, and supplies the texts of its labels. Calculate
 * plays a click, runs estimate and reports any failure through the user port. It shows the
 * self-discharge note only once for each calculator object. estimate checks every field, converts
 * the temperature to whole degrees C, looks up each sensor kind's current at that temperature,
 * sums the milliamps and multiplies by the job hours.
 */
#include "rvxmod/program/battery_calculator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/number_format.h"
#include "common/text_catalogue.h"
#include "rvxmod/model/tool_types.h"
#include "rvxmod/program/number_field.h"
#include "rvxmod/program/program_validation.h"
#include "rvxmod/shell/sound_switches.h"

namespace rvxmod::program {

namespace {

constexpr double kHoursPerDay = 24;
constexpr double kMilliampsPerAmp = 1000;
// A quarter of the capacity goes to self-discharge: 750 mAh of every ampere-hour are usable.
constexpr double kUsableMilliampHoursPerAmpHour = 750;
// Six digits at most keeps std::stoi inside int range, so it cannot throw out_of_range.
constexpr int kCountDigitsLimit = 6;

std::string text(const char* english) {
    return rvx::trText("Battery", english);
}

double toFahrenheit(double celsius) {
    return celsius * 9 / 5 + 32;
}

double toCelsius(double fahrenheit) {
    return (fahrenheit - 32) * 5 / 9;
}

// A sensor count: empty is none; otherwise whole digits.
std::optional<int> countOf(const std::string& cell) {
    // An empty cell counts as zero sensors, not as an error.
    if (cell.empty()) return 0;
    if (cell.size() > kCountDigitsLimit ||
        !std::ranges::all_of(cell, [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    // Only digits reach this point, so there is no sign, and stoi reads the whole cell.
    return std::stoi(cell);
}

}  // namespace

// Halves round upward on both sides of zero: 2.5 gives floor(3.0) = 3, and -2.5 gives floor(-2.0)
// = -2.
long long Round(double value) {
    return static_cast<long long>(std::floor(value + 0.5));
}

SensorCounts connectedSensorCounts(const TToolChain& toolChain) {
    SensorCounts counts;
    for (const ToolObj& tool : toolChain) {
        if (tool.ToolType == kCCL) ++counts.ccl;
        if (tool.ToolType == kRTD) ++counts.rtd;
        if (tool.ToolType == kRarodIdirura) ++counts.rarod;
    }
    return counts;
}

rvx::Result<double> programGridHours(const ProgramGrid& grid) {
    double hours = 0;
    for (const ProgramRow& row : grid.rows) {
        // The sum stops at the first empty duration, so filled rows after a gap are not counted.
        if (row.duration.empty()) break;
        const auto duration = numberFieldValue(row.duration);
        // One duration that is not a number fails the whole total instead of being skipped.
        if (!duration) return rvx::fail(invalidNumberText());
        hours += *duration;
    }
    return hours;
}

std::string jobLengthText(double hours, bool days) {
    return rvx::formatFixed(days ? hours / kHoursPerDay : hours, 2);
}

std::string chargeUsedText(const BatteryResult& result) {
    return rvx::formatFixed(result.chargeUsed, 2);
}

std::string temperatureUnitText(bool degF) {
    return degF ? text("Deg F") : text("Deg C");
}

std::string minText(const TemperatureRange& range) {
    return text("Min") + " " + rvx::formatFixed(range.min, 0);
}

std::string maxText(const TemperatureRange& range) {
    return text("Max") + " " + rvx::formatFixed(range.max, 0);
}

std::string chargeUsedLabel() {
    return text("Total power used for this job (Amp Hours):");
}

std::string remainingLabel() {
    return text("Battery life remaining after this job (est):");
}

std::string cautionText() {
    return text("CAUTION: Insufficient battery life for this job");
}

std::string selfDischargeText() {
    return text("The battery usage calculator assumes a 25% self discharge from the battery");
}

TemperatureRange BatteryCalculator::shownRange(bool degF) const {
    const double min = tables_.minTemperature;
    const double max = tables_.maxTemperature;
    if (!degF) return {min, max};
    // Fahrenheit bounds are rounded to whole degrees. For example, a 0..150 C range shows as
    // 32..302 F, and estimate checks a typed Fahrenheit temperature against these rounded bounds.
    return {std::round(toFahrenheit(min)), std::round(toFahrenheit(max))};
}

rvx::Result<BatteryResult> BatteryCalculator::estimate(const BatteryInputs& inputs) const {
    // filesFound counts the .cdf files found in the folder, whether or not they parsed.
    if (tables_.filesFound == 0) {
        return rvx::fail(
            text("The Current Draw Files can not be found. Please re-install the program"));
    }
    const auto ccl = countOf(inputs.cclCount);
    const auto rtd = countOf(inputs.rtdCount);
    const auto rarod = countOf(inputs.rarodCount);
    // An empty capacity is taken as 0, which later leaves remaining unset instead of failing.
    const std::optional<double> capacity =
        inputs.capacity.empty() ? std::optional<double>(0) : numberFieldValue(inputs.capacity);
    // Temperature and job length accept a leading minus. A negative length is then rejected with
    // its own message.
    const auto temperature = numberFieldValue(inputs.temperature, true);
    const auto length = numberFieldValue(inputs.jobLength, true);
    if (!ccl || !rtd || !rarod || !capacity || !temperature || !length) {
        return rvx::fail(invalidNumberText());
    }
    if (*length < 0) return rvx::fail(text("Error: Can not have negative Job Length"));
    // A length in days is turned into hours, so 2 days gives 48 hours.
    const double hours = inputs.days ? *length * kHoursPerDay : *length;

    const TemperatureRange range = shownRange(inputs.degF);
    if (*temperature < range.min || *temperature > range.max) {
        return rvx::fail(text("Error: Job temperature is out of range"));
    }
    const auto degC =
        static_cast<double>(Round(inputs.degF ? toCelsius(*temperature) : *temperature));
    const auto draw = [&](SensorKind kind) { return getPowerDraw(tables_.table(kind), degC); };
    // The memory module always runs; no gamma tool is counted.
    const double milliamps = draw(SensorKind::CCL) * *ccl + draw(SensorKind::RTD) * *rtd +
                             draw(SensorKind::Memory) + draw(SensorKind::RarodIdirura) * *rarod;
    // Worked example: 2 CCL at 5 mA, 1 RTD at 8 mA, memory at 10 mA and no RarodIdirura draw 28 mA
    // in all. Over 48 hours that is 1344 mAh, which gives a chargeUsed of 1.344 Ah.
    const double milliampHours = milliamps * hours;

    BatteryResult result{milliampHours / kMilliampsPerAmp, std::nullopt};
    if (*capacity > 0) {
        // With a 2 Ah capacity the usable charge is 1500 mAh, so 1344 mAh leaves 100 - 89.6 = 10.4
        // percent. Using more than the usable charge gives a negative result.
        result.remaining = 100 - milliampHours / (*capacity * kUsableMilliampHoursPerAmpHour) * 100;
    }
    return result;
}

std::optional<BatteryResult> BatteryCalculator::Calculate(const BatteryInputs& inputs,
                                                          rvx::UserPort& user) {
    playSound(user, SoundItem::Click);
    auto result = estimate(inputs);
    if (!result) {
        user.showError(result.error().message);
        return std::nullopt;
    }
    // The note goes with the first result that has a remaining percentage. Later results never
    // show it again, even after setTables.
    if (result->remaining && !selfDischargeWarned_) {
        selfDischargeWarned_ = true;
        user.showWarning(selfDischargeText());
    }
    return std::move(result).value();
}

}  // namespace rvxmod::program
