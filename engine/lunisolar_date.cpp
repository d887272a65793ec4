/*
 * Joins two separate computations for one day: the old date comes from the solstice year's months,
 * the moon age from the short-series tables. The entry points that take only a date build both
 * inputs afresh and end in LunisolarDateFrom, which a caller already holding them can use
 * directly.
 */
#include "engine/lunisolar_date.h"

#include "engine/calendar_arithmetic.h"
#include "engine/day_names.h"
#include "engine/lunar_phase.h"
#include "engine/solar_terms.h"

namespace orvane {

LunisolarResult LunisolarDate(std::int16_t year, std::int16_t month, std::int16_t day) {
    const std::chrono::year_month_day date = std::chrono::year{year} / month / day;
    return LunisolarDateFrom(BuildTables(JulianDay(year, month, day, 0, 0, 0)),
                             SolsticeYearHolding(std::chrono::sys_days{date}), date);
}

LunisolarResult LunisolarDateOf(std::chrono::year_month_day date) {
    return LunisolarDate(static_cast<std::int16_t>(static_cast<int>(date.year())),
                         static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
                         static_cast<std::int16_t>(static_cast<unsigned>(date.day())));
}

LunisolarResult LunisolarDateFrom(const LunisolarTables& tables, const SolsticeYear& solsticeYear,
                                  std::chrono::year_month_day date) {
    const std::chrono::sys_days day{date};
    // The solstice year must hold the day, since MonthHolding does not check; the reference points
    // into its months.
    const LunarMonth& month = MonthHolding(solsticeYear, day);
    const double jd = MomentOfDay(date);

    LunisolarResult result;
    result.oldYear = static_cast<std::int16_t>(month.year);
    result.oldMonth = static_cast<std::int16_t>(month.number);
    // Counted from 1: two days after the month's first day is day 3.
    result.oldDay = static_cast<std::int16_t>((day - month.firstDay).count() + 1);
    result.inLeapMonth = month.leap;
    // Rokuyo is not told of a leap month, which therefore gets the names of the month whose number
    // it repeats.
    result.rokuyo = Rokuyo(result.oldMonth, result.oldDay);
    result.daySexagenary = DaySexagenary(jd);
    result.moonAge = MoonAgeAtMidnight(jd, tables.newMoons);
    const double elongation = MoonElongation(jd);
    result.illumination = Illumination(elongation);
    result.phaseIndex = PhaseIndex(elongation);
    return result;
}

}  // namespace orvane
