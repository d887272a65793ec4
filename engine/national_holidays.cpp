#include "engine/national_holidays.h"

#include <algorithm>
#include <optional>

namespace orvane {
namespace {

using namespace std::chrono;

// The law came into force on 1948-07-20; holidays it names for earlier dates of 1948 were none.
constexpr year_month_day kLawInForce{year{1948}, July, day{20}};
// Amendments: a holiday on a Sunday moves the day off to the next day from 1973-04-12, and from
// 2007 to the next day that is no holiday; a day between two holidays is a day off from
// 1985-12-27, and from 2007 also when it is a Sunday.
constexpr year_month_day kSubstituteFrom{year{1973}, April, day{12}};
constexpr year_month_day kBetweenFrom{year{1985}, December, day{27}};
constexpr int kRevisedFrom = 2007;

// The holidays of single acts (the last two counted as national holidays by their act).
constexpr NationalHoliday kOneDayHolidays[] = {
    {year{1959} / April / day{10}, "皇太子明仁親王の結婚の儀"},
    {year{1989} / February / day{24}, "昭和天皇の大喪の礼"},
    {year{1990} / November / day{12}, "即位礼正殿の儀"},
    {year{1993} / June / day{9}, "皇太子徳仁親王の結婚の儀"},
    {year{2019} / May / day{1}, "天皇の即位の日"},
    {year{2019} / October / day{22}, "即位礼正殿の儀"},
};

year_month_day NthMonday(int y, month m, unsigned n) { return year_month_day{sys_days{year{y} / m / Monday[n]}}; }

// The days the law names, in the year y, before the days off that follow from them.
std::vector<NationalHoliday> NamedHolidays(int y, year_month_day vernal, year_month_day autumnal) {
    const auto on = [y](month m, unsigned d) { return year{y} / m / day{d}; };
    std::vector<NationalHoliday> named;
    const auto add = [&](year_month_day date, std::string_view name) { named.push_back({date, name}); };

    add(on(January, 1), "元日");
    add(y < 2000 ? on(January, 15) : NthMonday(y, January, 2), "成人の日");
    if (y >= 1967) {
        add(on(February, 11), "建国記念の日");
    }
    if (y >= 2020) {
        add(on(February, 23), "天皇誕生日");
    }
    add(vernal, "春分の日");
    add(on(April, 29), y < 1989 ? "天皇誕生日" : y < 2007 ? "みどりの日" : "昭和の日");
    add(on(May, 3), "憲法記念日");
    if (y >= 2007) {
        add(on(May, 4), "みどりの日");
    }
    add(on(May, 5), "こどもの日");
    // 2020 and 2021 moved three holidays to the days around the Olympic Games' opening and close.
    if (y == 2020) {
        add(on(July, 23), "海の日");
        add(on(July, 24), "スポーツの日");
        add(on(August, 10), "山の日");
    } else if (y == 2021) {
        add(on(July, 22), "海の日");
        add(on(July, 23), "スポーツの日");
        add(on(August, 8), "山の日");
    } else {
        if (y >= 1996) {
            add(y < 2003 ? on(July, 20) : NthMonday(y, July, 3), "海の日");
        }
        if (y >= 2016) {
            add(on(August, 11), "山の日");
        }
        if (y >= 1966) {
            add(y < 2000 ? on(October, 10) : NthMonday(y, October, 2), y < 2020 ? "体育の日" : "スポーツの日");
        }
    }
    if (y >= 1966) {
        add(y < 2003 ? on(September, 15) : NthMonday(y, September, 3), "敬老の日");
    }
    add(autumnal, "秋分の日");
    add(on(November, 3), "文化の日");
    add(on(November, 23), "勤労感謝の日");
    if (y >= 1989 && y < 2019) {
        add(on(December, 23), "天皇誕生日");
    }
    for (const NationalHoliday& holiday : kOneDayHolidays) {
        if (holiday.date.year() == year{y}) {
            named.push_back(holiday);
        }
    }
    std::erase_if(named, [](const NationalHoliday& holiday) { return holiday.date < kLawInForce; });
    std::sort(named.begin(), named.end(),
              [](const NationalHoliday& a, const NationalHoliday& b) { return a.date < b.date; });
    return named;
}

}  // namespace

std::vector<NationalHoliday> NationalHolidaysOfYear(int y, year_month_day vernalEquinoxDay,
                                                    year_month_day autumnalEquinoxDay) {
    if (y < static_cast<int>(kLawInForce.year())) {
        return {};
    }
    const std::vector<NationalHoliday> named = NamedHolidays(y, vernalEquinoxDay, autumnalEquinoxDay);
    const auto isNamed = [&](sys_days d) {
        return std::any_of(named.begin(), named.end(), [&](const NationalHoliday& h) { return sys_days{h.date} == d; });
    };
    std::vector<NationalHoliday> holidays = named;
    const auto isDayOff = [&](sys_days d) {
        return std::any_of(holidays.begin(), holidays.end(),
                           [&](const NationalHoliday& h) { return sys_days{h.date} == d; });
    };

    for (const NationalHoliday& holiday : named) {
        const sys_days d{holiday.date};
        if (weekday{d} != Sunday || holiday.date < kSubstituteFrom) {
            continue;
        }
        if (y < kRevisedFrom) {
            if (!isNamed(d + days{1})) {
                holidays.push_back({year_month_day{d + days{1}}, "振替休日"});
            }
            continue;
        }
        sys_days next = d + days{1};
        while (isNamed(next)) {
            next += days{1};
        }
        holidays.push_back({year_month_day{next}, "振替休日"});
    }

    for (std::size_t i = 0; i + 1 < named.size(); ++i) {
        const sys_days between = sys_days{named[i].date} + days{1};
        if (sys_days{named[i + 1].date} != between + days{1} || year_month_day{between} < kBetweenFrom ||
            isDayOff(between) || (y < kRevisedFrom && weekday{between} == Sunday)) {
            continue;
        }
        holidays.push_back({year_month_day{between}, "国民の休日"});
    }

    std::sort(holidays.begin(), holidays.end(),
              [](const NationalHoliday& a, const NationalHoliday& b) { return a.date < b.date; });
    return holidays;
}

}  // namespace orvane
