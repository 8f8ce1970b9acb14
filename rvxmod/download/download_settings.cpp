/*
 * Turns the stored preferences into the settings a download follows: the file format, the RVX
 * output options and the calibration choices, with the startup directory passed through unchanged.
 * Enumerations are cast straight from the stored integers, and no range check is made here.
 */
#include "rvxmod/download/download_settings.h"

#include "rvxmod/shell/pressure_units.h"

namespace rvxmod {

DownloadSettings downloadSettingsOf(const Preferences& preferences, TimeFilter filter,
                                    const std::filesystem::path& startupDirectory) {
    DownloadSettings settings;
    settings.fileFormat = static_cast<DownloadMode>(preferences.fileFormat);
    RvxOutputOptions& output = settings.output;
    output.time = preferences.timePref == 1 ? TimeColumn::RealTime : TimeColumn::Hours;
    // Any filter other than minutes leaves the minute filter at 0.
    output.timeFilterMinutes = filter == TimeFilter::Mins ? preferences.timeFilterValue : 0;
    output.pressureUnitItem = preferences.pUnits;
    // The atmosphere is stored in psi and is converted here into the chosen pressure unit.
    output.atmosphere = preferences.atmospherePsi * pressureUnitOf(preferences.pUnits).factor;
    output.temperatureUnit = preferences.tUnits;
    output.spinnerUnit = preferences.sUnits;
    settings.calibration.location =
        static_cast<CalFileLocation>(preferences.calibrationFileLocation);
    settings.calibration.method = static_cast<CalculationMethod>(preferences.calculationMethod);
    settings.calibration.startupDirectory = startupDirectory;
    return settings;
}

}  // namespace rvxmod
