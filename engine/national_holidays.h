// The national holidays of Japan (国民の祝日) from the holiday law's start on 1948-07-20, by the
// rules in force on each date, with the days off the law adds to them (振替休日, 国民の休日) and
// the one-day holidays of single acts. Dates beyond the law in force today follow today's law.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace orvane {

struct NationalHoliday {
    std::chrono::year_month_day date;
    std::string_view name;  // as the law names it: "元日", "振替休日", "国民の休日", ...
};

// The civil year's holidays in order of date, given the local days of its vernal and autumnal
// equinoxes, on which 春分の日 and 秋分の日 fall. Empty before 1948.
std::vector<NationalHoliday> NationalHolidaysOfYear(int year, std::chrono::year_month_day vernalEquinoxDay,
                                                    std::chrono::year_month_day autumnalEquinoxDay);

}  // namespace orvane
