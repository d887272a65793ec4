// The card a panel shows when the pointer rests on it, and reads to a screen reader (no Qt).
#pragma once

#include <string>
#include <string_view>

#include "runtime/display_locale.h"

namespace orvane {

// The panel's tool tip, then today's civil date and weekday, the lunisolar line with rokuyo,
// sexagenary day and imperial year, the day's solar term, holiday and 雑節 where it has them (as
// orvane-koyomi prints them), and the next solar term and the next holiday with the days until
// each (the holiday only when one falls this year or the next). `now` is the local moment as a date
// value. Lines end in newlines but the last.
std::string DayCardText(std::string_view toolTip, double now, const DisplayLocale& locale);

}  // namespace orvane
