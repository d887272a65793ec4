// The 雑節, the seasonal days Japanese almanacs print beside the 24 solar terms: days counted from
// 立春 and the equinoxes, days on which the Sun reaches a longitude of its own, and the 社日, the 戊
// days nearest the equinoxes.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/solar_terms.h"

namespace orvane {

struct SeasonalDay {
    std::chrono::year_month_day date;
    std::string_view name;  // "節分", "彼岸入り", "八十八夜", "春社日", ...
};

// The civil year's 雑節 in order of date, from the days of the year's 24 solar terms
// (SolarTermDaysOfYear). Where two fall on one day (a 社日 on the day of 彼岸入り or 彼岸明け), the
// one counted from a term's day comes first.
std::vector<SeasonalDay> SeasonalDaysOfYear(const std::vector<SolarTermDay>& terms);

}  // namespace orvane
