/*
 * The moon age is read from a prepared new moon table; elongation comes straight from the
 * longitude series, and illumination and phase need only that angle.
 */
#include "engine/lunar_phase.h"

#include <cmath>

#include "engine/calendar_arithmetic.h"
#include "engine/longitude_series.h"
#include "engine/new_moon_search.h"
#include "runtime/conversions.h"

namespace orvane {

double MoonAgeAtMidnight(double jd, const NewMoonTable& newMoons) {
    const auto& nm = newMoons.nm;
    std::size_t row = 0;
    while (row + 1 < nm.size() && Floor(nm[row + 1]) <= jd) {
        ++row;
    }
    const double age = jd - nm[row];
    // Negative if the new moon falls later that day, or if jd precedes the whole table.
    if (age >= 0) {
        return age;
    }
    if (row > 0) {
        return jd - nm[row - 1];
    }
    return jd - PrevNewMoon(nm[0] - 1).moment;
}

double MoonElongation(double moment) {
    const double day = Floor(moment);
    // The time argument as two quotients added, which may differ from the searches'
    // single quotient in the last bits.
    const double t = ((moment - day - kLocalTimeShift) + 0.5) / kDaysPerCentury + (day - kJ2000) / kDaysPerCentury;
    return NormalizeAngle(MoonLongitude(t) - SunLongitude(t));
}

double Illumination(double elongation) { return (1 - std::cos(elongation * kSeriesPi / 180)) * 50; }

std::int16_t PhaseIndex(double elongation) {
    // Rounds to the nearest step, and the remainder wraps the top: 355 degrees gives 28.1, floored
    // to 28, then 0.
    return static_cast<std::int16_t>(static_cast<int>(Floor(elongation / 360 * 28 + 0.5)) % 28);
}

}  // namespace orvane
