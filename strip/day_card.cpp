/*
 * Builds the card's text in one pass from a single moment, so that its dates agree. The day lines
 * are cut by position, to keep only those that not every day has. A search through the yearly
 * almanacs then adds the next solar term and the next holiday.
 */
#include "strip/day_card.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>

#include "koyomi/koyomi_almanac.h"
#include "koyomi/koyomi_arguments.h"
#include "koyomi/koyomi_day.h"
#include "koyomi/koyomi_output.h"
#include "runtime/date_format.h"
#include "runtime/date_value.h"
#include "texts/calendar_texts.h"

namespace orvane {
namespace {

using namespace std::chrono;

// The day lines that follow the four every day has: the term, the holiday, the 雑節.
constexpr int kEveryDayLines = 4;

// The name is a view, so the text that nameOf returned must outlive this value.
struct Coming {
    std::string_view name;
    year_month_day date;
};

// The first of `days` after `today`, this year or the next.
template <typename Day>
std::optional<Coming> NextOf(year_month_day today, const std::vector<Day> YearAlmanac::*days,
                             std::string_view (*nameOf)(const Day&)) {
    const int year = static_cast<int>(today.year());
    // From 31 December 2027 the search goes on into 2028, but it stops at the last koyomi year.
    for (int y = year; y <= std::min(year + 1, static_cast<int>(kLastKoyomiDay.year())); ++y) {
        for (const Day& day : AlmanacOf(y).*days) {
            // Strictly later, so a term or holiday of today is not also announced as coming. The
            // first hit is the nearest only if the list runs in date order.
            if (day.date > today) return Coming{nameOf(day), day.date};
        }
    }
    return std::nullopt;
}

std::string ComingLine(std::string_view lead, const Coming& coming, year_month_day today) {
    // Counted in whole days across month and year ends: 30 December to 1 January gives 2.
    const auto days = (sys_days{coming.date} - sys_days{today}).count();
    return std::string(lead) + std::string(coming.name) + "（" + std::to_string(unsigned(coming.date.month())) + "月" +
           std::to_string(unsigned(coming.date.day())) + "日、あと" + std::to_string(days) + "日）";
}

}  // namespace

std::string DayCardText(std::string_view toolTip, double now, const DisplayLocale& locale) {
    const CivilDateTime civil = ToCivil(now);
    const year_month_day today{year{civil.year}, month{unsigned(civil.month)}, day{unsigned(civil.day)}};
    std::string card =
        std::string(toolTip) + "\n" + FormatDate(now, "yyyy/mm/dd dddd", locale) + "\n" + OldCalendarText(now, locale);
    std::istringstream dayLines(DayLines(KoyomiDayOf(today), locale, false));
    std::string line;
    for (int i = 0; std::getline(dayLines, line); ++i) {
        // getline drops the newline, so one goes before each line and none ends the card.
        if (i >= kEveryDayLines) card += "\n" + line;
    }
    const auto termName = [](const SolarTermDay& term) { return SolarTermName(term.longitude); };
    if (const auto term = NextOf<SolarTermDay>(today, &YearAlmanac::terms, +termName)) {
        card += "\n" + ComingLine("次の節気：", *term, today);
    }
    const auto holidayName = [](const NationalHoliday& holiday) { return std::string_view(holiday.name); };
    if (const auto holiday = NextOf<NationalHoliday>(today, &YearAlmanac::holidays, +holidayName)) {
        card += "\n" + ComingLine("次の祝日：", *holiday, today);
    }
    return card;
}

}  // namespace orvane
