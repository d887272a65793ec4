// A civil day with all that orvane-koyomi prints for it, and the walk over a range of days.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/lunisolar_date.h"

namespace orvane {

struct KoyomiDay {
    std::chrono::year_month_day date;
    LunisolarResult old;
    bool leapMonth = false;  // by IsLeapMonth, which every output marks
};

KoyomiDay KoyomiDayOf(std::chrono::year_month_day date);

// Every day from first to last in order, each converted with the tables of its quarter, built
// once for the quarter (so the moon age may differ from KoyomiDayOf's in its last bits, never in
// the dates). The leap mark is found once for each month, from the day before the month that the
// walk has as a rule just passed, and carried over its later days, as it holds for the whole month.
void ForEachKoyomiDay(std::chrono::year_month_day first, std::chrono::year_month_day last,
                      const std::function<void(const KoyomiDay&)>& each);

// The lunisolar month as the outputs show it: "5", or "閏5" in a leap month.
std::string OldMonthText(const KoyomiDay& day);

}  // namespace orvane
