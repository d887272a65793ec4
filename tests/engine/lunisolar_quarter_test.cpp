#include "engine/lunisolar_quarter.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/calendar_arithmetic.h"
#include "engine/solar_term_search.h"

namespace orvane {
namespace {

using namespace std::chrono;

double DayOf(year_month_day date) {
    return JulianDay(static_cast<std::int16_t>(static_cast<int>(date.year())),
                     static_cast<std::int16_t>(unsigned{date.month()}), static_cast<std::int16_t>(unsigned{date.day()}),
                     0, 0, 0);
}

// Every double of the tables, to the bit.
void ExpectSameTables(const LunisolarTables& a, const LunisolarTables& b, const std::string& where) {
    EXPECT_EQ(a.terms.term, b.terms.term) << where;
    EXPECT_EQ(a.newMoons.nm, b.newMoons.nm) << where;
}

// Asked from any of its days, a quarter has the same days and, to the bit, the tables its first
// day builds; the days on either side anchor on the solstices or equinoxes before and after.
// The quarters: one with a leap month, the spring of 1765 (where the days' own tables differ by
// up to 50 last bits in a new moon), the winter of a lunisolar year that reaches into January,
// and the autumn of 2033.
TEST(LunisolarQuarter, SameTablesFromEveryDayOfTheQuarter) {
    for (const year_month_day date : {2009y / 6 / 23, 1765y / 3 / 22, 2010y / 1 / 10, 2033y / 11 / 22}) {
        const double day = DayOf(date);
        const LunisolarQuarter quarter = QuarterOf(day);
        ASSERT_TRUE(QuarterHolds(quarter, day));
        ASSERT_GE(quarter.lastDay - quarter.firstDay, 88);
        ASSERT_LE(quarter.lastDay - quarter.firstDay, 94);
        ExpectSameTables(quarter.tables, BuildTables(quarter.firstDay), "the first day");

        const double anchor = SolarTermLongitudeAt(day, 90);
        for (double other = quarter.firstDay; other <= quarter.lastDay; other += 1) {
            EXPECT_EQ(SolarTermLongitudeAt(other, 90), anchor);
            const LunisolarQuarter again = QuarterOf(other);
            EXPECT_EQ(again.firstDay, quarter.firstDay);
            EXPECT_EQ(again.lastDay, quarter.lastDay);
            ExpectSameTables(again.tables, quarter.tables, "from " + std::to_string(other));
        }
        EXPECT_NE(SolarTermLongitudeAt(quarter.firstDay - 1, 90), anchor);
        EXPECT_NE(SolarTermLongitudeAt(quarter.lastDay + 1, 90), anchor);
        EXPECT_FALSE(QuarterHolds(quarter, quarter.firstDay - 1));
        EXPECT_FALSE(QuarterHolds(quarter, quarter.lastDay + 1));
    }
}

}  // namespace
}  // namespace orvane
