// A civil month laid out as a calendar grid in the manner of cal: weeks in rows, Sunday
// first, each day with its lunisolar day and rokuyo under it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace orvane {

// Lines ending in newlines. The first day of a lunisolar month shows its month as "5/1",
// or "閏5/1" for a leap month.
std::string MonthGrid(std::chrono::year_month month);

// The terminal columns a UTF-8 text takes: East Asian wide and fullwidth characters two.
int DisplayWidth(std::string_view text);

}  // namespace orvane
