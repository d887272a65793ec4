// What orvane-koyomi prints for a day: the strip's calendar lines, or one line of data; and
// the solar terms of a year.
#pragma once

#include <chrono>
#include <string>

#include "koyomi/koyomi_day.h"
#include "runtime/display_locale.h"

namespace orvane {

// The mode-3 and mode-4 texts, the mode-1 moon age caption and the leap-month line, then on
// the day of a solar term its name and moment, on a holiday its name (祝日：) and on a 雑節 its
// name (雑節：); each line ending in a newline. With `markDate`
// the first line's date is in reverse video.
std::string DayLines(const KoyomiDay& day, const DisplayLocale& locale, bool markDate);

// Date, lunisolar year, month, leap (1/0), day, rokuyo, sexagenary day, moon age,
// illumination and phase index, then the holiday, the solar term and the 雑節 of the day (empty
// when none), tab-separated, ending in a newline.
std::string TsvLine(const KoyomiDay& day);

// The 24 solar terms of the civil year, one a line: "2027-06-21 23:10 夏至".
std::string TermLines(int year);

// The national holidays and days off of the civil year, one a line: "2027-05-03 憲法記念日".
std::string HolidayLines(int year);

}  // namespace orvane
