/*
 * Turns civil dates into day counts by two independent routes: a closed formula over the calendar
 * fields, and whole seconds counted from 1970.
 */
#include "engine/calendar_arithmetic.h"

#include "runtime/conversions.h"
#include "runtime/date_value.h"

namespace orvane {

double JulianDay(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute,
                 std::int16_t second) {
    // January and February count as months 13 and 14 of the year before.
    const bool earlyMonth = month < 3;
    const double y = earlyMonth ? year - 1 : year;
    const double m = earlyMonth ? month + 12 : month;

    const double a = Floor(y / 400);
    const double b = Floor(365.25 * y) + a;
    const double c = b - Floor(y / 100);
    // For 2000-01-01, y = 1999 and m = 13, so c = 730119 and the day is 336 + 730119 + 1721088 + 1
    // = 2451544.
    const double d = Floor(30.59 * (m - 2)) + c + 1721088 + day;
    const double e = ((minute / 60.0 + hour) + second / 3600.0) / 24;
    return e + d;
}

double DateToJulianDay(double dateValue) {
    constexpr double kUnixEpochJulianDate = 2440587.5;
    const double epoch = DateValueFromCivil(1970, 1, 1);
    const auto seconds = static_cast<double>(SecondsBetween(epoch, dateValue));
    return seconds / 86400 + kUnixEpochJulianDate;
}

}  // namespace orvane
