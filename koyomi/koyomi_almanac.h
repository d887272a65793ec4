// What a civil day holds beside its lunisolar date: the solar term that falls on it, its national
// holiday and its 雑節. Their days are found once for a whole civil year and kept while the
// outputs ask for its days; a term's moment is searched only for the outputs that show it, from
// the term alone, so every output shows the same moment for it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/national_holidays.h"
#include "engine/seasonal_days.h"
#include "engine/solar_terms.h"
#include "koyomi/koyomi_day.h"

namespace orvane {

struct YearAlmanac {
    int year = 0;
    std::vector<SolarTermDay> terms;  // the 24, from 小寒 to 冬至
    std::vector<NationalHoliday> holidays;
    std::vector<SeasonalDay> seasonalDays;
};

// The civil year's almanac; the last year asked for is kept.
const YearAlmanac& AlmanacOf(int year);

// The solar term that falls on the day, if any, without its moment.
std::optional<SolarTermDay> SolarTermDayOf(const KoyomiDay& day);

// The solar term that falls on the day, if any, with its moment.
std::optional<SolarTerm> SolarTermOf(const KoyomiDay& day);

// The name of the day's national holiday or day off, if any.
std::optional<std::string_view> HolidayOf(const KoyomiDay& day);

// The names of the day's 雑節, in the order of the year's list (none or one, in practice).
std::vector<std::string_view> SeasonalDaysOf(const KoyomiDay& day);

// The local civil day and the time of day of a moment, to the nearest minute but never carried
// past midnight, so that the day shown is always the day on which the moment falls.
struct LocalMinute {
    std::chrono::year_month_day date;
    int hour = 0;
    int minute = 0;
};
LocalMinute LocalMinuteOf(double moment);

// "2027-06-21 23:10".
std::string LocalMinuteText(double moment);

}  // namespace orvane
