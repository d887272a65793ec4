#include "engine/seasonal_days.h"

#include <algorithm>

#include "engine/day_names.h"

namespace orvane {
namespace {

using namespace std::chrono;

constexpr int kRisshun = 315;  // 立春
constexpr int kShunbun = 0;    // 春分
constexpr int kShubun = 180;   // 秋分

// The days on which the Sun reaches a longitude that is no term: 入梅, 半夏生 and the four
// beginnings of 土用, 18 days before each 立 term.
struct LongitudeDay {
    int longitude;
    std::string_view name;
};
constexpr LongitudeDay kLongitudeDays[] = {
    {80, "入梅"}, {100, "半夏生"}, {297, "土用の入り"}, {27, "土用の入り"}, {117, "土用の入り"}, {207, "土用の入り"},
};

// Days a number of days from a term's day: 八十八夜 is the 88th day counting 立春's as the first.
struct CountedDay {
    int longitude;
    int daysAfter;
    std::string_view name;
};
constexpr CountedDay kCountedDays[] = {
    {kRisshun, -1, "節分"},     {kRisshun, 87, "八十八夜"}, {kRisshun, 209, "二百十日"}, {kRisshun, 219, "二百二十日"},
    {kShunbun, -3, "彼岸入り"}, {kShunbun, 3, "彼岸明け"},  {kShubun, -3, "彼岸入り"},   {kShubun, 3, "彼岸明け"},
};

// The 社日: the 戊 day nearest each equinox.
struct EarthGodDay {
    int longitude;
    std::string_view name;
};
constexpr EarthGodDay kEarthGodDays[] = {{kShunbun, "春社日"}, {kShubun, "秋社日"}};
constexpr int kBoStem = 5;  // 戊, the fifth stem
constexpr int kStems = 10;
// Noon, from which a day's distance to the equinox's moment counts.
constexpr double kNoon = 0.5;

// The 戊 day nearest the equinox: within four days of its day, or, when the equinox falls on a 癸
// day with 戊 days five days before and after, the one whose noon is nearer its moment (the one
// before for a moment before noon): the day nearest the equinox itself, as every other day of the
// calendar follows the true Sun.
sys_days EarthGodDayOf(const std::vector<SolarTermDay>& terms, int longitude) {
    const sys_days equinox{DayOfTermAt(terms, longitude)};
    const int daysToNextBo = ((kBoStem - DayStem(MomentOfDay(year_month_day{equinox}))) % kStems + kStems) % kStems;
    if (daysToNextBo < kStems / 2) {
        return equinox + days{daysToNextBo};
    }
    if (daysToNextBo > kStems / 2) {
        return equinox - days{kStems - daysToNextBo};
    }
    const double noon = MomentOfDay(year_month_day{equinox}) + kNoon;
    return SunReachesLongitudeBefore(longitude, noon, noon) ? equinox - days{kStems / 2} : equinox + days{kStems / 2};
}

// The degrees the Sun moves in a mean day.
constexpr double kMeanDegreesPerDay = 360 / 365.24219;

}  // namespace

std::vector<SeasonalDay> SeasonalDaysOfYear(const std::vector<SolarTermDay>& terms) {
    const auto dayOf = [&](int longitude) { return sys_days{DayOfTermAt(terms, longitude)}; };
    std::vector<SeasonalDay> days;
    for (const CountedDay& counted : kCountedDays) {
        const sys_days termDay = dayOf(counted.longitude);
        days.push_back({year_month_day{termDay + std::chrono::days{counted.daysAfter}}, counted.name});
    }
    for (const LongitudeDay& reached : kLongitudeDays) {
        // Searched from the day of the term before it, moved on at the mean rate.
        const int termBefore = reached.longitude / 15 * 15;
        const double near = MomentOfDay(dayOf(termBefore)) + (reached.longitude - termBefore) / kMeanDegreesPerDay;
        days.push_back({DaySunReachesLongitude(reached.longitude, near), reached.name});
    }
    for (const EarthGodDay& earthGod : kEarthGodDays) {
        days.push_back({year_month_day{EarthGodDayOf(terms, earthGod.longitude)}, earthGod.name});
    }
    std::stable_sort(days.begin(), days.end(),
                     [](const SeasonalDay& a, const SeasonalDay& b) { return a.date < b.date; });
    return days;
}

}  // namespace orvane
