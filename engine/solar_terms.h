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

// The moment at which the Sun's apparent longitude reaches `longitude` degrees: the crossing
// within a few days of `near` (both moments, local time).
double SunReachesLongitude(double longitude, double near);

// The 24 terms whose days fall in the civil year, in order, from 小寒 to 冬至.
std::vector<SolarTerm> SolarTermsOfYear(int year);

// The name of the term at that longitude, from 春分 at 0 degrees.
std::string_view SolarTermName(int longitude);

// The local civil day on which a moment falls.
std::chrono::year_month_day LocalDayOf(double moment);

}  // namespace orvane
