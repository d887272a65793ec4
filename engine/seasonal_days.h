// The 雑節, the seasonal days Japanese almanacs print beside the 24 solar terms: days counted from
// 立春 and the equinoxes, and days on which the Sun reaches a longitude of its own.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/solar_terms.h"

namespace orvane {

struct SeasonalDay {
    std::chrono::year_month_day date;
    std::string_view name;  // "節分", "彼岸入り", "八十八夜", ...
};

// The civil year's 雑節 in order of date, from the days of the year's 24 solar terms
// (SolarTermDaysOfYear).
std::vector<SeasonalDay> SeasonalDaysOfYear(const std::vector<SolarTermDay>& terms);

}  // namespace orvane
