#include "koyomi/koyomi_day.h"

#include <cstdio>

#include "koyomi/koyomi_arguments.h"
#include "engine/calendar_arithmetic.h"
#include "engine/leap_month.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

// The moment of the day's local midnight.
double MomentOf(std::chrono::year_month_day date) {
    return JulianDay(static_cast<std::int16_t>(static_cast<int>(date.year())),
                     static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
                     static_cast<std::int16_t>(static_cast<unsigned>(date.day())), 0, 0, 0);
}

KoyomiDay WithoutLeapMark(std::chrono::year_month_day date) { return {date, LunisolarDateOf(date), false}; }

}  // namespace

KoyomiDay KoyomiDayOf(std::chrono::year_month_day date) {
    KoyomiDay day = WithoutLeapMark(date);
    day.leapMonth = IsLeapMonth(date);
    return day;
}

void ForEachKoyomiDay(std::chrono::year_month_day first, std::chrono::year_month_day last,
                      const std::function<void(const KoyomiDay&)>& each) {
    const std::chrono::sys_days end{last};
    std::optional<KoyomiDay> before;
    for (std::chrono::sys_days d{first}; d <= end; d += std::chrono::days{1}) {
        KoyomiDay day = WithoutLeapMark(std::chrono::year_month_day{d});
        const bool sameMonth =
            before && day.old.oldMonth == before->old.oldMonth && day.old.oldDay == before->old.oldDay + 1;
        day.leapMonth = sameMonth ? before->leapMonth : IsLeapMonth(day.date);
        each(day);
        before = std::move(day);
    }
}

std::optional<SolarTerm> SolarTermOf(const KoyomiDay& day) { return SolarTermOnDay(MomentOf(day.date)); }

std::string OldMonthText(const KoyomiDay& day) {
    return (day.leapMonth ? "閏" : "") + std::to_string(day.old.oldMonth);
}

LocalMinute LocalMinuteOf(double moment) {
    const double wholeDay = Floor(moment);
    const int minutes = static_cast<int>(Floor((moment - wholeDay) * 1440));
    // std::chrono counts days from 1970-01-01.
    const double unixEpoch = MomentOf(std::chrono::year{1970} / 1 / 1);
    const std::chrono::sys_days day{std::chrono::days{static_cast<int>(wholeDay - unixEpoch)}};
    return {std::chrono::year_month_day{day}, minutes / 60, minutes % 60};
}

std::string LocalMinuteText(double moment) {
    const LocalMinute local = LocalMinuteOf(moment);
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", local.hour, local.minute);
    return IsoDateText(local.date) + " " + time;
}

}  // namespace orvane
