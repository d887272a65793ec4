// A civil (Gregorian) date in the Japanese lunisolar calendar, with the names and the moon of
// that day.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/lunisolar_months.h"
#include "engine/lunisolar_tables.h"

namespace orvane {

struct LunisolarResult {
    std::int16_t oldYear = 0;   // counted like the civil year
    std::int16_t oldMonth = 0;  // 1..12; a leap month repeats the number before it
    std::int16_t oldDay = 0;    // 1..30
    std::string rokuyo;
    std::string daySexagenary;
    double moonAge = 0;           // days since the new moon, at the day's local midnight
    double illumination = 0;      // percent, 0..100
    std::int16_t phaseIndex = 0;  // 0..27
    bool inLeapMonth = false;
};

// For a valid civil date; the calendar is computed for the years 1700 to 2300. The date comes from
// the true new moons and principal terms (lunisolar_months.h); the moon's age, illumination and
// phase from the strip's short series, whose new moons can lie minutes from the true ones.
LunisolarResult LunisolarDate(std::int16_t year, std::int16_t month, std::int16_t day);

// The same for a civil date held as a std::chrono date; the date must be valid.
LunisolarResult LunisolarDateOf(std::chrono::year_month_day date);

// The same from what a walk over many days keeps: the moon from tables built beforehand for a day
// whose own tables anchor on the same solstice or equinox, as a quarter's tables are for each of its
// days, and the date from the solstice year that holds the day.
LunisolarResult LunisolarDateFrom(const LunisolarTables& tables, const SolsticeYear& solsticeYear,
                                  std::chrono::year_month_day date);

}  // namespace orvane
