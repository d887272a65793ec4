// Date values: days since 1899-12-30 as a double, the time of day as the fraction.
#pragma once

#include <cstdint>

namespace orvane {

struct CivilDateTime {
    int year, month, day, hour, minute, second;
    friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
};

// The civil fields of a date value, to the nearest second.
CivilDateTime ToCivil(double dateValue);
double DateValueFromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Seconds counted from 1970-01-01 00:00:00 on some clock, UTC or local, leap seconds not counted.
// 64 bits reach far beyond any date a date value holds.
CivilDateTime CivilFromSeconds(std::int64_t seconds);
std::int64_t SecondsFromCivil(const CivilDateTime& civil);
double DateValueFromSeconds(std::int64_t seconds);

double AddHours(double dateValue, double hours);
// Whole seconds from `from` to `to`, negative when `to` is earlier.
std::int64_t SecondsBetween(double from, double to);
// A pure time of day; parts outside their range carry (23, 59, 60 is one whole day).
double TimeFromParts(int hour, int minute, int second);

}  // namespace orvane
