// Every civil day from 1900-01-01 to 2100-12-31 through the conversion, checking what must
// hold on each day and from one day to the next.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/calendar_arithmetic.h"
#include "engine/leap_month.h"
#include "engine/lunisolar_date.h"
#include "engine/lunisolar_quarter.h"
#include "engine/split_moment.h"
#include "runtime/date_value.h"

namespace orvane {
namespace {

std::string DateText(const CivilDateTime& civil) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
    return text;
}

std::string OldDateText(const LunisolarResult& r) {
    return std::to_string(r.oldYear) + (r.inLeapMonth ? "/閏" : "/") + std::to_string(r.oldMonth) + "/" +
           std::to_string(r.oldDay);
}

// Days on which a month begins without continuing the numbering of the day before: a known
// fault of the month rules, kept as it is and listed under BUGS in the manual page. In late
// 2033 the months from 08-25 and 12-22 hold no principal term and the month from 11-22 holds
// two. Each day uses the table of its own quarter, numbered from that quarter's anchor: the
// autumn table numbers the month from 11-22 as 10, the winter table numbers the same month 11
// and the next one, from 12-22, leap 11. So 12-22 reads leap 11 straight after 10. (1700-03-21
// and 2224-03-21, leap 2 straight after 1, lie outside the years swept.)
const std::set<std::string> kNumberingBreaks = {"2033-12-22"};

void ExpectNextDay(const std::string& date, const LunisolarResult& before, const LunisolarResult& r) {
    if (r.oldDay == before.oldDay + 1) {
        EXPECT_EQ(r.oldMonth, before.oldMonth) << date;
        EXPECT_EQ(r.oldYear, before.oldYear) << date;
        EXPECT_EQ(r.inLeapMonth, before.inLeapMonth) << date;
        return;
    }
    EXPECT_EQ(r.oldDay, 1) << date << " after " << OldDateText(before);
    EXPECT_TRUE(before.oldDay == 29 || before.oldDay == 30) << date << " after " << OldDateText(before);
    if (kNumberingBreaks.contains(date)) {
        return;
    }
    // A leap month repeats the number before it; any other month continues by one.
    const int expectedMonth = r.inLeapMonth ? before.oldMonth : before.oldMonth % 12 + 1;
    const bool newYear = !r.inLeapMonth && r.oldMonth == 1;
    EXPECT_EQ(r.oldMonth, expectedMonth) << date << " after " << OldDateText(before);
    EXPECT_EQ(r.oldYear, before.oldYear + (newYear ? 1 : 0)) << date;
    EXPECT_FALSE(r.inLeapMonth && before.inLeapMonth) << date;
}

void SweepDays(double first, double last) {
    LunisolarResult before;
    for (double day = first; day <= last; day += 1) {
        const CivilDateTime civil = ToCivil(day);
        const std::string date = DateText(civil);
        const LunisolarResult r = LunisolarDateOf(std::chrono::year{civil.year} / civil.month / civil.day);
        // A day in 1..30 also shows that it lay in one of the table's six rows.
        ASSERT_GE(r.oldDay, 1) << date;
        ASSERT_LE(r.oldDay, 30) << date;
        ASSERT_GE(r.oldMonth, 1) << date;
        ASSERT_LE(r.oldMonth, 12) << date;
        ASSERT_GE(r.illumination, 0) << date;
        ASSERT_LE(r.illumination, 100) << date;
        ASSERT_GE(r.phaseIndex, 0) << date;
        ASSERT_LE(r.phaseIndex, 27) << date;
        ASSERT_GE(r.moonAge, 0) << date;
        ASSERT_LT(r.moonAge, 30) << date;
        if (day > first) {
            ExpectNextDay(date, before, r);
        }
        before = r;
    }
}

TEST(LunisolarSweep, EveryDayFrom1900To2100) {
    SweepDays(DateValueFromCivil(1900, 1, 1), DateValueFromCivil(2100, 12, 31));
}

// Month by month through 1700-2300, reading each month on its first day and on the day before:
// a month marked leap repeats the number before it, any other continues it by one, two leap
// months never follow each other, and the mark holds to the month's last day.
TEST(LunisolarSweep, LeapMarkOfEveryMonthFrom1700To2300) {
    using namespace std::chrono;
    const sys_days end{year{2300} / December / 31};
    sys_days first{year{1700} / January / 1};
    first -= days{LunisolarDateOf(first).oldDay - 1};
    int leapMonths = 0;
    bool leapBefore = IsLeapMonth(first);
    while (true) {
        // The next month begins 29 or 30 days on.
        sys_days next = first + days{29};
        if (LunisolarDateOf(next).oldDay != 1) {
            next += days{1};
        }
        if (next > end) {
            break;
        }
        const year_month_day civil{next};
        const std::string date = DateText({static_cast<int>(civil.year()), static_cast<int>(unsigned{civil.month()}),
                                           static_cast<int>(unsigned{civil.day()}), 0, 0, 0});
        const LunisolarResult month = LunisolarDateOf(next);
        const LunisolarResult dayBefore = LunisolarDateOf(next - days{1});
        ASSERT_EQ(month.oldDay, 1) << date;
        ASSERT_TRUE(dayBefore.oldDay == 29 || dayBefore.oldDay == 30) << date;
        const bool leap = IsLeapMonth(next);
        EXPECT_EQ(leap, month.oldMonth == dayBefore.oldMonth) << date;
        if (!leap) {
            EXPECT_EQ(month.oldMonth, dayBefore.oldMonth % 12 + 1) << date;
        }
        EXPECT_FALSE(leap && leapBefore) << date;
        EXPECT_EQ(IsLeapMonth(next - days{1}), leapBefore) << date;
        leapBefore = leap;
        leapMonths += leap ? 1 : 0;
        first = next;
    }
    // Seven leap months in every 19 years, give or take one over the six centuries.
    EXPECT_NEAR(leapMonths, 601 * 7 / 19, 2);
}

// Every day of 1700-2300 through the tables of its quarter, built once for each quarter as a walk
// builds them, beside its own tables: the quarters follow each other day after day, each day's
// own tables anchor on its quarter's solstice or equinox, and the day has the same date and
// names. The moon ages agree within the searches' tolerance of a second: where a day's own
// searches start shows in the last bits of its new moons. A century at a time, side by side.
class QuarterSweep : public testing::TestWithParam<int> {};

TEST_P(QuarterSweep, QuarterTablesGiveEveryDayItsOwnDate) {
    using namespace std::chrono;
    const int firstYear = GetParam();
    const sys_days end{year{std::min(firstYear + 99, 2300)} / December / 31};
    double day = JulianDay(static_cast<std::int16_t>(firstYear), 1, 1, 0, 0, 0);
    LunisolarQuarter quarter = QuarterOf(day);
    for (sys_days d{year{firstYear} / January / 1}; d <= end; d += days{1}, day += 1) {
        const year_month_day date{d};
        const std::string text = DateText({static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                                           static_cast<int>(unsigned{date.day()}), 0, 0, 0});
        if (!QuarterHolds(quarter, day)) {
            ASSERT_EQ(day, quarter.lastDay + 1) << text;
            quarter = QuarterOf(day);
            ASSERT_EQ(quarter.firstDay, day) << text;
        }
        const LunisolarTables own = BuildTables(day);
        ASSERT_EQ(own.terms.firstMonth, quarter.tables.terms.firstMonth) << text;
        ASSERT_NEAR(own.terms.term[0], quarter.tables.terms.term[0], kOneSecond) << text;

        const LunisolarResult walked = LunisolarDateFrom(quarter.tables, date);
        const LunisolarResult alone = LunisolarDateFrom(own, date);
        ASSERT_EQ(OldDateText(walked), OldDateText(alone)) << text;
        EXPECT_EQ(walked.rokuyo, alone.rokuyo) << text;
        EXPECT_EQ(walked.daySexagenary, alone.daySexagenary) << text;
        EXPECT_NEAR(walked.moonAge, alone.moonAge, kOneSecond) << text;
        EXPECT_EQ(walked.illumination, alone.illumination) << text;
        EXPECT_EQ(walked.phaseIndex, alone.phaseIndex) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Centuries, QuarterSweep, testing::Values(1700, 1800, 1900, 2000, 2100, 2200),
                         [](const testing::TestParamInfo<int>& century) { return std::to_string(century.param); });

}  // namespace
}  // namespace orvane
