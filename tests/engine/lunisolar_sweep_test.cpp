// Every civil day from 1900-01-01 to 2100-12-31 through the conversion, checking what must
// hold on each day and from one day to the next.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/calendar_arithmetic.h"
#include "engine/lunisolar_date.h"
#include "engine/lunisolar_months.h"
#include "engine/lunisolar_quarter.h"
#include "engine/solar_terms.h"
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

void ExpectNextDay(const std::string& date, const LunisolarResult& before, const LunisolarResult& r) {
    if (r.oldDay == before.oldDay + 1) {
        EXPECT_EQ(r.oldMonth, before.oldMonth) << date;
        EXPECT_EQ(r.oldYear, before.oldYear) << date;
        EXPECT_EQ(r.inLeapMonth, before.inLeapMonth) << date;
        return;
    }
    EXPECT_EQ(r.oldDay, 1) << date << " after " << OldDateText(before);
    EXPECT_TRUE(before.oldDay == 29 || before.oldDay == 30) << date << " after " << OldDateText(before);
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

// Each day's own conversion, a century at a time (the second from the last day of the first).
TEST(LunisolarSweep, EveryDayFrom1900To1999) {
    SweepDays(DateValueFromCivil(1900, 1, 1), DateValueFromCivil(1999, 12, 31));
}

TEST(LunisolarSweep, EveryDayFrom1999To2100) {
    SweepDays(DateValueFromCivil(1999, 12, 31), DateValueFromCivil(2100, 12, 31));
}

std::string MonthText(const LunarMonth& month) {
    const std::chrono::year_month_day date{month.firstDay};
    return DateText({static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                     static_cast<int>(unsigned{date.day()}), 0, 0, 0}) +
           " " + std::to_string(month.year) + "/" + (month.leap ? "閏" : "") + std::to_string(month.number);
}

// Every month of 1700 to 2300 beside the days of the principal terms that --terms shows: the
// months follow each other, a leap month repeats the number before it and holds no principal term,
// any other goes on by one, and every month 2, 5, 8 and 11 holds its equinox or solstice but where
// no numbering can give it that (the manual page names it).
TEST(LunisolarSweep, EveryMonthFrom1700To2300HoldsItsTerms) {
    using namespace std::chrono;
    std::map<sys_days, int> principalTerms;  // the day of each multiple of 30 degrees
    for (int year = 1699; year <= 2301; ++year) {
        for (const SolarTerm& term : SolarTermsOfYear(year)) {
            if (term.longitude % 30 == 0) {
                principalTerms[sys_days{LocalDayOf(term.moment)}] = term.longitude;
            }
        }
    }
    std::vector<LunarMonth> months;
    sys_days end{};
    for (int year = 1700; year <= 2300; ++year) {
        const SolsticeYear solsticeYear = SolsticeYearOf(year);
        ASSERT_TRUE(solsticeYear.months.size() == 12 || solsticeYear.months.size() == 13) << year;
        ASSERT_EQ(solsticeYear.months.front().number, 11) << year;
        if (year > 1700) {
            ASSERT_EQ(solsticeYear.months.front().firstDay, end) << year;
        }
        months.insert(months.end(), solsticeYear.months.begin(), solsticeYear.months.end());
        end = solsticeYear.end;
    }

    int leapMonths = 0;
    std::map<std::string, std::string> conflicts;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const LunarMonth& month = months[i];
        const sys_days next = i + 1 < months.size() ? months[i + 1].firstDay : end;
        const auto length = (next - month.firstDay).count();
        ASSERT_TRUE(length == 29 || length == 30) << MonthText(month);
        if (i > 0) {
            const LunarMonth& before = months[i - 1];
            EXPECT_FALSE(month.leap && before.leap) << MonthText(month);
            EXPECT_EQ(month.number, month.leap ? before.number : before.number % 12 + 1) << MonthText(month);
            EXPECT_EQ(month.year, before.year + (month.number == 1 && !month.leap ? 1 : 0)) << MonthText(month);
        }
        std::vector<int> held;
        for (auto term = principalTerms.lower_bound(month.firstDay); term->first < next; ++term) {
            held.push_back(term->second);
        }
        if (month.leap) {
            EXPECT_TRUE(held.empty()) << MonthText(month);
            ++leapMonths;
        } else if (month.number % 3 == 2) {
            const int longitude = (month.number + 10) % 12 * 30;  // 0, 90, 180, 270 for 2, 5, 8, 11
            if (std::find(held.begin(), held.end(), longitude) == held.end()) {
                conflicts[MonthText(month)] = std::string(SolarTermName(longitude));
            }
        }
    }
    // Where a quarter from one equinox or solstice to the next has two months, no numbering gives
    // both their months their numbers, and the winter solstice keeps its month 11: in 1700 and 2224
    // the month that holds 春分 is month 1, in 2033 the month that holds 秋分 month 9.
    const std::map<std::string, std::string> unsettled = {
        {"1700-03-21 1700/2", "春分"}, {"2033-08-25 2033/8", "秋分"}, {"2224-03-21 2224/2", "春分"}};
    EXPECT_EQ(conflicts, unsettled);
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
    SolsticeYear solsticeYear = SolsticeYearHolding(sys_days{year{firstYear} / January / 1});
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
        ASSERT_NEAR(own.terms.term[0], quarter.tables.terms.term[0], kOneSecond) << text;
        if (!SolsticeYearHolds(solsticeYear, d)) {
            solsticeYear = SolsticeYearHolding(d);
        }

        const LunisolarResult walked = LunisolarDateFrom(quarter.tables, solsticeYear, date);
        const LunisolarResult alone = LunisolarDateFrom(own, solsticeYear, date);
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
