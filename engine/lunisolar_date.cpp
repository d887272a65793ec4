/*
 * Converts a civil date to its lunisolar date and the moon's state at local midnight. The entry
 * points differ in where the tables come from: two build them around the date itself, the third
 * takes the caller's. All then meet in one routine, which finds the day's month row and derives
 * the other fields from it and the midnight day count.
 */
#include "engine/lunisolar_date.h"

#include "engine/calendar_arithmetic.h"
#include "engine/day_names.h"
#include "engine/lunar_phase.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

LunisolarResult DateFromTables(const LunisolarTables& tables, std::int16_t year, std::int16_t month, std::int16_t day) {
    const double jd = JulianDay(year, month, day, 0, 0, 0);
    const double wholeDay = Floor(jd);
    const MonthTable& months = tables.months;
    const int row = DayRow(months, wholeDay);

    LunisolarResult result;
    result.oldMonth = static_cast<std::int16_t>(months.rows[row].number);
    // The month's first day is day 1, hence the + 1.
    result.oldDay = static_cast<std::int16_t>(wholeDay - months.rows[row].firstDay + 1);
    // Months 11 and 12 reaching into civil January and February belong to the year before.
    const bool monthOfYearBefore = result.oldMonth > month && result.oldMonth > 9;
    // Month 11 in January takes year - 1; month 12 in December is not above the civil month and
    // keeps the year, as does month 9 in August, stopped by the > 9 test.
    result.oldYear = static_cast<std::int16_t>(monthOfYearBefore ? year - 1 : year);
    result.rokuyo = Rokuyo(result.oldMonth, result.oldDay);
    result.daySexagenary = DaySexagenary(jd);
    result.moonAge = MoonAgeAtMidnight(jd, tables.newMoons, row);
    const double elongation = MoonElongation(jd);
    result.illumination = Illumination(elongation);
    result.phaseIndex = PhaseIndex(elongation);
    result.inLeapMonth = row == months.leapRow;
    return result;
}

struct CivilFields {
    std::int16_t year, month, day;
};

CivilFields FieldsOf(std::chrono::year_month_day date) {
    // A chrono year lies within -32767 to 32767, so narrowing to 16 bits loses nothing.
    return {static_cast<std::int16_t>(static_cast<int>(date.year())),
            static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
            static_cast<std::int16_t>(static_cast<unsigned>(date.day()))};
}

}  // namespace

LunisolarResult LunisolarDate(std::int16_t year, std::int16_t month, std::int16_t day) {
    return DateFromTables(BuildTables(JulianDay(year, month, day, 0, 0, 0)), year, month, day);
}

LunisolarResult LunisolarDateOf(std::chrono::year_month_day date) {
    const CivilFields civil = FieldsOf(date);
    return LunisolarDate(civil.year, civil.month, civil.day);
}

// Reusing tables saves rebuilding them for each day, but they must cover the date.
LunisolarResult LunisolarDateFrom(const LunisolarTables& tables, std::chrono::year_month_day date) {
    const CivilFields civil = FieldsOf(date);
    return DateFromTables(tables, civil.year, civil.month, civil.day);
}

}  // namespace orvane
