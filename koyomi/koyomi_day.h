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
    bool leapMonth = false;  // the day's month is the leap month, as every output marks it
};

KoyomiDay KoyomiDayOf(std::chrono::year_month_day date);

// Every day from first to last in order, each converted with the tables of its quarter and the
// months of its solstice year, each built once (so the moon age may differ from KoyomiDayOf's in
// its last bits, never the dates).
void ForEachKoyomiDay(std::chrono::year_month_day first, std::chrono::year_month_day last,
                      const std::function<void(const KoyomiDay&)>& each);

// The lunisolar month as the outputs show it: "5", or "閏5" in a leap month.
std::string OldMonthText(const KoyomiDay& day);

}  // namespace orvane
