// The 24 solar terms: the moments at which the Sun's apparent longitude reaches a multiple of
// 15 degrees, and the local civil day each falls on.
//
// Every term is found from its own number alone, so that every output that shows a term shows
// the same moment to the last bit.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace orvane {

struct SolarTerm {
    double moment = 0;  // the crossing, within a few milliseconds (local time, as every moment)
    int longitude = 0;  // the multiple of 15 degrees reached, 0..345
};

// A term's local civil day, without its moment.
struct SolarTermDay {
    std::chrono::year_month_day date;
    int longitude = 0;
};

// The moment at which the Sun's apparent longitude reaches `longitude` degrees: the crossing
// within a few days of `near` (both moments, local time).
double SunReachesLongitude(double longitude, double near);

// The local civil day on which the moment SunReachesLongitude(longitude, near) falls, found
// without that search where its start lies well clear of a midnight.
std::chrono::year_month_day DaySunReachesLongitude(double longitude, double near);

// Whether the moment SunReachesLongitude(longitude, near) comes before `moment`, found without that
// search where its start lies well clear of `moment`.
bool SunReachesLongitudeBefore(double longitude, double near, double moment);

// The 24 terms whose days fall in the civil year, in order, from 小寒 to 冬至.
std::vector<SolarTerm> SolarTermsOfYear(int year);

// The days of those 24 terms, the days on which their moments fall, found as DaySunReachesLongitude
// finds them: for the outputs that show a term's day but not its time.
std::vector<SolarTermDay> SolarTermDaysOfYear(int year);

// The one of those 24 terms that is at `longitude` (a multiple of 15 degrees).
SolarTerm SolarTermOfYear(int year, int longitude);

// The day of the term at `longitude` among a year's SolarTermDaysOfYear.
std::chrono::year_month_day DayOfTermAt(const std::vector<SolarTermDay>& terms, int longitude);

// The name of the term at that longitude, from 春分 at 0 degrees.
std::string_view SolarTermName(int longitude);

// The local civil day on which a moment falls.
std::chrono::year_month_day LocalDayOf(double moment);

// The moment at which the local civil day begins.
double MomentOfDay(std::chrono::year_month_day day);

}  // namespace orvane
