// The strip's texts of the lunisolar calendar: info modes 3 and 4 and the mini clock line.
// Each shows the lunisolar date of the given local moment's civil date; the conversion of the
// last date asked for is kept and serves until the date changes.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/display_locale.h"

namespace orvane {

// "旧暦：2009年05月25日 大安 癸巳 皇紀2669年": the imperial year counts from the civil year.
std::string OldCalendarText(double now, const DisplayLocale& locale);

// "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22".
std::string OldCalendarMoonText(double now, const DisplayLocale& locale);

// "06/17 水 17:05 M:23.1 O:05/25 F: 512M" under ja_JP, with the free physical memory in bytes.
std::string MiniClockLine(double now, std::int64_t freeBytes, const DisplayLocale& locale);

}  // namespace orvane
