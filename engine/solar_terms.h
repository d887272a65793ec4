// The 24 solar terms: the moments at which the Sun's apparent longitude reaches a multiple of
// 15 degrees, and the local civil day each falls on.
//
// Every term is found from its own number alone, whatever moment a caller starts from, so that
// every output that shows a term shows the same moment to the last bit.
#pragma once

#include <chrono>
#include <optional>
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

// The last term at or before the moment.
SolarTerm SolarTermAtOrBefore(double moment);

// The term after a term: the next multiple of 15 degrees.
SolarTerm NextSolarTerm(const SolarTerm& term);

// The term whose moment falls on the whole local day `day` (its midnight), if any.
std::optional<SolarTerm> SolarTermOnDay(double day);

// The 24 terms whose days fall in the civil year, in order, from 小寒 to 冬至.
std::vector<SolarTerm> SolarTermsOfYear(int year);

// The name of the term at that longitude, from 春分 at 0 degrees.
std::string_view SolarTermName(int longitude);

// The local civil day on which a moment falls.
std::chrono::year_month_day LocalDayOf(double moment);

}  // namespace orvane
