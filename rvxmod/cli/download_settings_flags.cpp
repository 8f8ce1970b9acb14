/*
 * Turns the download-setting flags into a Preferences value for one run. Choice flags are looked
 * up in tables of item names, where an item's position is the value stored in the preference. The
 * filter minutes and the atmosphere are parsed and checked on their own, and the time filter is
 * returned beside the preferences instead of inside them. applyDownloadFlags works on its by-value
 * copy of the loaded preferences and stops at the first value it cannot use, with an error naming
 * it.
 */
#include "rvxmod/cli/download_settings_flags.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/number_parse.h"
#include "rvxmod/shell/pressure_units.h"

namespace rvxmod::cli {
namespace {

// Item names of the Config page's boxes, in item order.
constexpr std::array<std::string_view, kPressureItemCount> kPressureItems{
    "psiA", "psiG", "kPaA", "kPaG", "BarA", "BarG", "MPaA", "MPaG", "kg/cm2_A", "kg/cm2_G"};
constexpr std::array<std::string_view, kTemperatureItemCount> kTemperatureItems{"DegC", "DegF",
                                                                                "Kelvin"};
constexpr std::array<std::string_view, kSpinnerItemCount> kSpinnerItems{"Revs/Sec", "Revs/Min"};

// A flag whose value picks one item of a preference, the item's position being its value.
struct ItemFlag {
    std::string_view name;
    std::span<const std::string_view> items;
    // Member pointer to the int preference that receives the item's position.
    int Preferences::*field;
};

constexpr std::array<std::string_view, 3> kFormats{"raw", "real", "both"};
constexpr std::array<std::string_view, 2> kTimes{"hours", "real"};
constexpr std::array<std::string_view, 2> kLocations{"tool", "computer"};
constexpr std::array<std::string_view, 2> kMethods{"coefficients", "wavecal"};

// Flags are checked in this order, so when several values are bad, the first one in this list is
// reported.
const std::array<ItemFlag, 7> kItemFlags{{
    {"--format", kFormats, &Preferences::fileFormat},
    {"--time", kTimes, &Preferences::timePref},
    {"--cal-location", kLocations, &Preferences::calibrationFileLocation},
    {"--method", kMethods, &Preferences::calculationMethod},
    {"--pressure-unit", kPressureItems, &Preferences::pUnits},
    {"--temperature-unit", kTemperatureItems, &Preferences::tUnits},
    {"--spinner-unit", kSpinnerItems, &Preferences::sUnits},
}};

constexpr int kLongestFilter = 60;

// Joins with '|': {"hours", "real"} gives "hours|real", the form shown in error messages.
std::string listed(std::span<const std::string_view> items) {
    std::string text;
    for (const std::string_view item : items) text += (text.empty() ? "" : "|") + std::string(item);
    return text;
}

}  // namespace

std::vector<rvx::cli::Option> downloadSettingsFlags() {
    return {
        {"--format", "raw|real|both", "raw counts, real values or both files (\"FileFormat\")"},
        {"--time", "hours|real", "time column in hours or real time (\"TimePref\")"},
        {"--cal-location", "tool|computer",
         "cal files kept in the tool, or the --cal files (\"CalibrationFileLocation\")"},
        {"--method", "coefficients|wavecal", "pressure conversion (\"CalculationMethod\")"},
        {"--time-filter", "none|mins", "time data filter; the window starts with none"},
        {"--filter-minutes", "N", "minutes of the filter, 1..60 (\"TimeFilterValue\")"},
        {"--pressure-unit", "UNIT",
         "psiA, psiG, kPaA, kPaG, BarA, BarG, MPaA, MPaG, kg/cm2_A or kg/cm2_G (\"PUnits\")"},
        {"--temperature-unit", "UNIT", "DegC, DegF or Kelvin (\"TUnits\")"},
        {"--spinner-unit", "UNIT", "Revs/Sec or Revs/Min (\"SUnits\")"},
        {"--atmosphere", "PSI", "atmospheric pressure in psi (\"Atmosphere\")"},
    };
}

rvx::Result<FlaggedPreferences> applyDownloadFlags(const rvx::cli::Arguments& args,
                                                   Preferences preferences) {
    for (const ItemFlag& flag : kItemFlags) {
        const auto value = args.value(flag.name);
        if (!value) continue;
        // Matching is exact and case-sensitive, so "--time Hours" is rejected.
        const auto found = std::ranges::find(flag.items, *value);
        if (found == flag.items.end()) {
            return rvx::fail(std::string(flag.name) + " takes " + listed(flag.items) + ", not " +
                             *value);
        }
        // The position becomes the value: "--pressure-unit BarA" stores 4.
        preferences.*flag.field = static_cast<int>(found - flag.items.begin());
    }
    if (const auto minutes = args.value("--filter-minutes")) {
        const auto number = rvx::parseInteger<int>(*minutes);
        // Values from 1 to kLongestFilter are accepted: "0" and "61" are rejected, as is text that
        // is not a whole number.
        if (!number || *number < 1 || *number > kLongestFilter)
            return rvx::fail("--filter-minutes takes 1..60, not " + *minutes);
        preferences.timeFilterValue = *number;
    }
    if (const auto atmosphere = args.value("--atmosphere")) {
        const auto psi = parseDecimalText(*atmosphere);
        if (!psi) return rvx::fail("--atmosphere takes a pressure in psi, not " + *atmosphere);
        preferences.atmospherePsi = *psi;
    }
    // Any --time-filter word other than "mins", including one that is not understood, gives None
    // without an error.
    const bool minutesFilter = args.value("--time-filter") == "mins";
    return FlaggedPreferences{preferences, minutesFilter ? TimeFilter::Mins : TimeFilter::None};
}

}  // namespace rvxmod::cli
