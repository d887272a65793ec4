// What the strip's month calendar shows, from orvane-koyomi's own month grid and day lines (no Qt).
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "koyomi/koyomi_month_grid.h"
#include "runtime/display_locale.h"

namespace orvane {

struct CalendarPage {
    std::string heading;  // "2027年5月"
    // The civil month's days from the 1st, each with what the grid shows under it.
    std::vector<MonthGridDay> days;
};

CalendarPage CalendarPageOf(std::chrono::year_month month);

// The lines orvane-koyomi prints for the day, without the last newline.
std::string ChosenDayLines(std::chrono::year_month_day date, const DisplayLocale& locale);

}  // namespace orvane
