// The 24 solar terms: the moments at which the sun's longitude crosses a multiple of 15
// degrees, and the local civil day each falls on.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

struct SolarTerm {
    double moment = 0;  // the crossing, within about a second (local time, as every moment)
    int longitude = 0;  // the multiple of 15 degrees crossed, 0..345
};

// The last crossing at or before the moment.
SolarTerm SolarTermAtOrBefore(double moment);

// The crossing after a term: the next multiple of 15 degrees.
SolarTerm NextSolarTerm(const SolarTerm& term);

// The term whose moment falls on the whole local day `day` (its midnight), if any.
std::optional<SolarTerm> SolarTermOnDay(double day);

// The 24 terms whose days fall in the civil year, in order, from 小寒 to 冬至.
std::vector<SolarTerm> SolarTermsOfYear(int year);

// The name of the term at that longitude, from 春分 at 0 degrees.
std::string_view SolarTermName(int longitude);

}  // namespace orvane
