// Day counts and angles on which the moon and calendar engine rests.
//
// A moment is the engine's day count: the astronomical Julian date of a local civil time
// less 0.5, so local midnight is whole. Local time is universal time plus nine hours.
#pragma once

#include <cmath>
#include <cstdint>

namespace orvane {

// Nine hours, the fixed shift from universal to local time, in days (exactly 0.375).
inline constexpr double kLocalTimeShift = 9.0 / 24.0;
// The J2000.0 epoch as a Julian date, and the Julian century, both in days.
inline constexpr double kJ2000 = 2451545.0;
inline constexpr double kDaysPerCentury = 36525.0;
// Pi as the series and the illumination use it: 15 significant digits, not the full double.
inline constexpr double kSeriesPi = 3.14159265358979;
// Days of one mean synodic month: the rate at which the new-moon search turns an elongation
// into days, and the lunation of the mean new-moon series.
inline constexpr double kSynodicMonthDays = 29.530589;

// The angle in degrees brought into 0 (included) to 360 (excluded); a negative angle too
// small to change 360 by rounding gives exactly 360. Inline, with std::floor (the value Floor
// gives), because the longitude series evaluate it 82 times for each pair of calls (18 for
// the sun, 64 for the moon).
inline double NormalizeAngle(double x) {
    const double q = std::floor(x / 360);
    return x - q * 360;
}

// The moment of a local civil date and time (proleptic Gregorian throughout). Fields outside
// their civil range enter the formula unchanged: hour 24 is the next midnight, month 13 January.
double JulianDay(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute,
                 std::int16_t second);

// The Julian date of a date value read as if local time were universal time, counted through
// the 1970 epoch in whole seconds: exactly 0.5 above JulianDay of the same civil time.
double DateToJulianDay(double dateValue);

}  // namespace orvane
