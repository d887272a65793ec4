// A civil month laid out as a calendar grid in the manner of cal: weeks in rows, Sunday
// first, each day with its lunisolar day, its rokuyo and the solar term that falls on it under it,
// and the week's holidays named under the week.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "koyomi/koyomi_day.h"

namespace orvane {

// What the grid shows for a civil day under its number, and the holiday named under its week.
struct MonthGridDay {
    std::string oldDay;  // "9"; with its month on the civil 1st and on its own 1st: "5/9", "5/1", "閏5/1"
    std::string rokuyo;
    std::string solarTerm;                    // the name of the term that falls on the day, or nothing
    std::optional<std::string_view> holiday;  // the national holiday or day off
};

MonthGridDay MonthGridDayOf(const KoyomiDay& day);

// The grid's heading: "2009年6月".
std::string MonthHeading(std::chrono::year_month month);

// Lines ending in newlines: the heading, a legend of the four lines of a week, the weekday
// names, then the weeks. The civil 1st and the first day of each lunisolar month show the
// lunisolar month with the day, as "5/9" or "5/1", and "閏5/1" in a leap month. A holiday's civil
// day is marked "祝3", and the week's holidays are named under it, one a line: "  3日 憲法記念日".
// The civil day `marked`, where it falls in the month, is in reverse video.
std::string MonthGrid(std::chrono::year_month month, std::optional<std::chrono::year_month_day> marked);

// The terminal columns a UTF-8 text takes: East Asian wide and fullwidth characters two.
int DisplayWidth(std::string_view text);

}  // namespace orvane
