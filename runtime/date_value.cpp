/*
 * Converts between date values, seconds counted from 1970 and calendar fields. The paths meet at
 * whole days since 1970-01-01: DaysFromCivil and CivilFromDays do the calendar arithmetic, while
 * the outer functions shift by kEpochOffset and handle the time of day. Splitting rounds down, so
 * moments before an epoch still get a non-negative time of day.
 */
#include "runtime/date_value.h"

#include <cmath>

#include "runtime/conversions.h"

namespace orvane {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 1970-01-01 to the date value epoch 1899-12-30.
constexpr std::int64_t kEpochOffset = 25569;
// Years 100 to 9999, the range date values have always covered.
constexpr double kFirstDay = -657434.0;
constexpr double kEndDay = 2958466.0;

// C++ division cuts towards zero: -1 / 86400 is 0, and the correction makes it -1, the day before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February become
    // months 10 and 11 of the year before.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days passed before dividing by 365. The last term keeps day 146096, the
    // end of the era, in year 399 instead of 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

CivilDateTime ToCivil(double dateValue) {
    // The negated test also refuses NaN, whose cast to an integer below would be undefined.
    if (!(dateValue >= kFirstDay && dateValue < kEndDay)) throw ConversionError("date value out of range");
    // The day and the time of day separately: the fraction of a date near 45000 keeps
    // far finer than a second, and rounding it may carry into the next day.
    std::int64_t days = static_cast<std::int64_t>(std::floor(dateValue));
    // -0.25 splits into day -1 and 0.75, which is 64800 seconds: 18:00 on 1899-12-29.
    std::int64_t seconds = std::llround((dateValue - static_cast<double>(days)) * kSecondsPerDay);
    if (seconds == kSecondsPerDay) {
        ++days;
        seconds = 0;
    }
    CivilDateTime civil{};
    CivilFromDays(days - kEpochOffset, civil.year, civil.month, civil.day);
    civil.hour = static_cast<int>(seconds / 3600);
    civil.minute = static_cast<int>(seconds / 60 % 60);
    civil.second = static_cast<int>(seconds % 60);
    return civil;
}

// Fields outside their range carry, as in TimeFromParts: month 13 is January of the next
// year, day 0 the last day of the month before.
double DateValueFromCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t monthIndex = static_cast<std::int64_t>(year) * 12 + (month - 1);
    const std::int64_t wholeYear = FloorDiv(monthIndex, 12);
    const int monthOfYear = static_cast<int>(monthIndex - wholeYear * 12) + 1;
    // The day counts on from the first of the month, so 30 February 2023 becomes 2 March.
    const std::int64_t days = DaysFromCivil(wholeYear, monthOfYear, 1) + (day - 1) + kEpochOffset;
    return static_cast<double>(days) + TimeFromParts(hour, minute, second);
}

CivilDateTime CivilFromSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    CivilDateTime civil{};
    CivilFromDays(days, civil.year, civil.month, civil.day);
    civil.hour = static_cast<int>(secondOfDay / 3600);
    civil.minute = static_cast<int>(secondOfDay / 60 % 60);
    civil.second = static_cast<int>(secondOfDay % 60);
    return civil;
}

// The month must be 1 to 12, since it is not carried here as DateValueFromCivil does.
std::int64_t SecondsFromCivil(const CivilDateTime& civil) {
    return DaysFromCivil(civil.year, civil.month, civil.day) * kSecondsPerDay + civil.hour * 3600LL +
           civil.minute * 60LL + civil.second;
}

double DateValueFromSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    return static_cast<double>(days + kEpochOffset) +
           static_cast<double>(seconds - days * kSecondsPerDay) / kSecondsPerDay;
}

double AddHours(double dateValue, double hours) { return dateValue + hours / 24.0; }

std::int64_t SecondsBetween(double from, double to) {
    const double seconds = (to - from) * kSecondsPerDay;
    // NaN fails this test too. The bound lies below 2^63, so the rounded result fits 64 bits.
    if (!(std::fabs(seconds) < 9.0e18)) throw ConversionError("SecondsBetween: out of range");
    return std::llround(seconds);
}

double TimeFromParts(int hour, int minute, int second) {
    const std::int64_t seconds =
        static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
    return static_cast<double>(seconds) / kSecondsPerDay;
}

}  // namespace orvane
