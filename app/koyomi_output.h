// What orvane-koyomi prints for a day: the strip's calendar lines, or one line of data.
#pragma once

#include <chrono>
#include <string>

#include "runtime/display_locale.h"

namespace orvane {

// The mode-3 and mode-4 texts, the mode-1 moon age caption and the leap-month line, each
// ending in a newline.
std::string DayLines(std::chrono::year_month_day date, const DisplayLocale& locale);

// Date, lunisolar year, month, leap (1/0), day, rokuyo, sexagenary day, moon age,
// illumination and phase index, tab-separated, ending in a newline.
std::string TsvLine(std::chrono::year_month_day date);

}  // namespace orvane
