/*
 * Converts psi, Celsius and revolutions-per-second values into the units chosen in the output
 * options, and gives those units' catalogue texts for file headers. The pressure unit item indexes
 * a table of ten units. Temperature and spinner units are picked by small integer codes. Any
 * unknown choice falls back to the first one: psiA, DegC or Revs/Sec.
 */
#include "rvxmod/download/output_units.h"

#include <array>

#include "common/text_catalogue.h"

namespace rvxmod {
namespace {

constexpr const char* kContext = "RvxFile";

struct PressureUnit {
    const char* text;
    double factor;  // psi to this unit
    bool gauge;
};

// Absolute and gauge entries alternate, and each pair shares a factor; a gauge value has the
// atmosphere option subtracted after conversion.
constexpr std::array<PressureUnit, 10> kPressureUnits{{
    {rvx::catalogueText(kContext, "psiA"), 1.0, false},
    {rvx::catalogueText(kContext, "psiG"), 1.0, true},
    {rvx::catalogueText(kContext, "kPaA"), 6.89476, false},
    {rvx::catalogueText(kContext, "kPaG"), 6.89476, true},
    {rvx::catalogueText(kContext, "BarA"), 0.0689476, false},
    {rvx::catalogueText(kContext, "BarG"), 0.0689476, true},
    {rvx::catalogueText(kContext, "MPaA"), 0.00689476, false},
    {rvx::catalogueText(kContext, "MPaG"), 0.00689476, true},
    {rvx::catalogueText(kContext, "kg/cm2_A"), 0.070309, false},
    {rvx::catalogueText(kContext, "kg/cm2_G"), 0.070309, true},
}};

const PressureUnit& pressureUnit(const RvxOutputOptions& options) {
    const int item = options.pressureUnitItem;
    const bool known = item >= 0 && item < static_cast<int>(kPressureUnits.size());
    return kPressureUnits[known ? static_cast<std::size_t>(item) : 0];
}

}  // namespace

std::string pressureUnitText(const RvxOutputOptions& options) {
    return rvx::trText(kContext, pressureUnit(options).text);
}

std::string temperatureUnitText(const RvxOutputOptions& options) {
    switch (options.temperatureUnit) {
        case 1:
            return rvx::trText(kContext, "DegF");
        case 2:
            return rvx::trText(kContext, "Kelvin");
        default:
            return rvx::trText(kContext, "DegC");
    }
}

std::string spinnerUnitText(const RvxOutputOptions& options) {
    return options.spinnerUnit == 1 ? rvx::trText(kContext, "Revs/Min")
                                    : rvx::trText(kContext, "Revs/Sec");
}

double outputPressure(double psiAbsolute, const RvxOutputOptions& options) {
    const PressureUnit& unit = pressureUnit(options);
    const double value = psiAbsolute * unit.factor;
    // The atmosphere option is already in the chosen unit. Example: 100 psi absolute in kPaG with
    // atmosphere 101.3 gives 689.476 - 101.3 = 588.176.
    return unit.gauge ? value - options.atmosphere : value;
}

double outputTemperature(double celsius, const RvxOutputOptions& options) {
    switch (options.temperatureUnit) {
        case 1:
            // Example: 100 C gives 212 F.
            return celsius * 1.8 + 32;
        case 2:
            return celsius + 273.15;
        default:
            return celsius;
    }
}

double outputRevolutions(double revsPerSecond, const RvxOutputOptions& options) {
    // Code 1 is revolutions per minute: 2 rev/s gives 120.
    return options.spinnerUnit == 1 ? revsPerSecond * 60 : revsPerSecond;
}

}  // namespace rvxmod
