/*
 * Turns koyomi days into the page and the day lines that the month popup shows, keeping no state
 * between calls.
 */
#include "strip/calendar_page.h"

#include "koyomi/koyomi_day.h"
#include "koyomi/koyomi_output.h"

namespace orvane {

CalendarPage CalendarPageOf(std::chrono::year_month month) {
    CalendarPage page{MonthHeading(month), {}};
    ForEachKoyomiDay(month / std::chrono::day{1}, month / std::chrono::last,
                     [&page](const KoyomiDay& day) { page.days.push_back(MonthGridDayOf(day)); });
    return page;
}

std::string ChosenDayLines(std::chrono::year_month_day date, const DisplayLocale& locale) {
    std::string lines = DayLines(KoyomiDayOf(date), locale, false);
    // back() needs a non-empty string, so emptiness is tested first; only one newline goes.
    if (!lines.empty() && lines.back() == '\n') lines.pop_back();
    return lines;
}

}  // namespace orvane
