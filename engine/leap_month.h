// Whether a lunisolar month is a leap month, judged by the numbering the conversion gives.
#pragma once

#include <chrono>

namespace orvane {

// A leap month repeats the number of the month before it: the day's month is leap when the
// day before that month's first day lies in a month of the same number. The conversion's own
// leap row can disagree, where the tables of two quarters number the same months differently.
bool IsLeapMonth(std::chrono::year_month_day date);

}  // namespace orvane
