/*
 * Maps a units-line time token to a TimeUnit, ignoring case. The English forms count for every
 * reader. A Depth reader then accepts only "HR" and returns. Pressure, Spinner and Rvx readers
 * also accept the foreign hour forms, and every reader but Depth accepts the foreign real-time
 * forms. Anything else gives None.
 */
#include "veltrix/readers/time_unit.h"

#include <algorithm>
#include <initializer_list>

#include "common/fixed_text.h"

namespace veltrix {
namespace {

bool isOneOf(std::string_view token, std::initializer_list<std::string_view> forms) {
    return std::ranges::any_of(
        forms, [token](std::string_view form) { return rvx::equalsIgnoringCase(token, form); });
}

bool acceptsForeignHours(TimeTokenReader reader) {
    return reader == TimeTokenReader::Pressure || reader == TimeTokenReader::Spinner ||
           reader == TimeTokenReader::Rvx;
}

}  // namespace

TimeUnit timeUnitOf(std::string_view token, TimeTokenReader reader) {
    if (isOneOf(token, {"(secs)", "sec"})) return TimeUnit::Seconds;
    if (rvx::equalsIgnoringCase(token, "(hours)")) return TimeUnit::Hours;
    if (rvx::equalsIgnoringCase(token, "(real-time)")) return TimeUnit::RealTime;
    // Returning here keeps every foreign form away from depth files.
    if (reader == TimeTokenReader::Depth) {
        return rvx::equalsIgnoringCase(token, "HR") ? TimeUnit::Hours : TimeUnit::None;
    }
    if (acceptsForeignHours(reader) && isOneOf(token, {"(horas)", "(stunden)"})) {
        return TimeUnit::Hours;
    }
    // "(Real-Tiempo)" is how the Spanish download writes real time.
    if (isOneOf(token, {"(tiempo-real)", "(real-tiempo)", "(echtzeit)"})) return TimeUnit::RealTime;
    return TimeUnit::None;
}

}  // namespace veltrix
