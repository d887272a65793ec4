#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include "engine/apparent_sun.h"
#include "engine/calendar_arithmetic.h"
#include "engine/delta_t.h"
#include "engine/solar_terms.h"
#include "tests/engine/sun_direction_by_hand.h"

namespace orvane {
namespace {

struct LocalTime {
    std::int16_t year, month, day, hour, minute;
};

double MomentOf(const LocalTime& t) { return JulianDay(t.year, t.month, t.day, t.hour, t.minute, 0); }

// The equinoxes and solstices of 2023 to 2025 as almanacs publish them (Japan Standard Time,
// rounded to the minute).
TEST(SolarTerms, MomentsOfTheApparentSun) {
    struct Case {
        int longitude;
        LocalTime published;
    };
    const Case cases[] = {
        {0, {2023, 3, 21, 6, 24}},     {90, {2023, 6, 21, 23, 58}},   {180, {2023, 9, 23, 15, 50}},
        {270, {2023, 12, 22, 12, 27}}, {0, {2024, 3, 20, 12, 6}},     {90, {2024, 6, 21, 5, 51}},
        {180, {2024, 9, 22, 21, 44}},  {270, {2024, 12, 21, 18, 21}}, {0, {2025, 3, 20, 18, 1}},
        {90, {2025, 6, 21, 11, 42}},   {180, {2025, 9, 23, 3, 19}},   {270, {2025, 12, 22, 0, 3}},
    };
    for (const Case& c : cases) {
        const SolarTerm term = SolarTermOfYear(c.published.year, c.longitude);
        EXPECT_NEAR(term.moment, MomentOf(c.published), 30.5 / 86400) << c.published.year << " " << c.longitude;
    }
}

TEST(SolarTerms, OnTheirTrueDaysNearMidnight) {
    struct Case {
        int longitude;
        LocalTime day;
        double seconds;  // after the day's midnight
    };
    const Case cases[] = {
        {285, {2023, 1, 6, 0, 0}, 290.7},      // 小寒 00:04:50, the series had it on the 5th
        {270, {2025, 12, 22, 0, 0}, 185.1},    // 冬至 00:03:05, the series had it on the 21st
        {240, {2118, 11, 22, 0, 0}, 86397.5},  // 小雪 2.5 s before midnight
        {210, {2192, 10, 23, 0, 0}, 1.7},      // 霜降 1.7 s after midnight
    };
    for (const Case& c : cases) {
        const SolarTerm term = SolarTermOfYear(c.day.year, c.longitude);
        const std::chrono::year_month_day day{std::chrono::year{c.day.year},
                                              std::chrono::month{static_cast<unsigned>(c.day.month)},
                                              std::chrono::day{static_cast<unsigned>(c.day.day)}};
        EXPECT_EQ(LocalDayOf(term.moment), day) << c.day.year;
        EXPECT_NEAR((term.moment - MomentOf(c.day)) * 86400, c.seconds, 0.1) << c.day.year;
    }
}

// Another road to the Sun's apparent longitude: ERFA's matrix to the mean ecliptic of date, then
// the nutation in longitude (the ecliptic does not nutate).
double ViaMeanEcliptic(double tt) {
    std::array<double, 3> apparent = SunDirectionByHand(tt);
    double toEcliptic[3][3];
    eraEcm06(ERFA_DJ00, tt - ERFA_DJ00, toEcliptic);
    double ecliptic[3];
    eraRxp(toEcliptic, apparent.data(), ecliptic);
    double dpsi = 0;
    double deps = 0;
    eraNut06a(ERFA_DJ00, tt - ERFA_DJ00, &dpsi, &deps);
    return eraAnp(std::atan2(ecliptic[1], ecliptic[0]) + dpsi) * ERFA_DR2D;
}

// At every term of these years the Sun stands on its multiple of 15 degrees by both roads, to
// 0.004 arcseconds (a tenth of a second of time).
TEST(SolarTerms, TheSunStandsOnTheTermsLongitude) {
    for (int year : {1700, 1850, 2000, 2024, 2150, 2300}) {
        for (const SolarTerm& term : SolarTermsOfYear(year)) {
            const double ut = term.moment + 0.125;
            const double tt = ut + DeltaTSeconds(ut) / 86400;
            EXPECT_NEAR(std::remainder(ApparentSunLongitude(tt) - term.longitude, 360), 0, 1e-6) << year;
            EXPECT_NEAR(std::remainder(ViaMeanEcliptic(tt) - term.longitude, 360), 0, 1e-6) << year;
        }
    }
}

// ΔT: the observed value from the leap seconds where there are any, the polynomials elsewhere,
// without a jump where one piece gives way to the next.
TEST(DeltaT, ObservedAndPolynomial) {
    struct Case {
        LocalTime day;
        double seconds;
    };
    const Case cases[] = {
        {{1700, 1, 1, 0, 0}, 8.83},     {{1900, 1, 1, 0, 0}, -2.79},  {{1950, 1, 1, 0, 0}, 29.07},
        {{1999, 12, 31, 0, 0}, 64.184},  // 32.184 s + 32 leap seconds (observed: 63.8 s)
        {{2025, 6, 1, 0, 0}, 69.184},   {{2150, 1, 1, 0, 0}, 328.48}, {{2300, 1, 1, 0, 0}, 717.28},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DeltaTSeconds(MomentOf(c.day)), c.seconds, 0.05) << c.day.year;
    }
    for (int year = 1700; year <= 2300; ++year) {
        const double day = JulianDay(static_cast<std::int16_t>(year), 1, 1, 0, 0, 0);
        // A leap second, or a polynomial's end, moves ΔT by at most a second in a day.
        EXPECT_LT(std::fabs(DeltaTSeconds(day + 0.5) - DeltaTSeconds(day - 0.5)), 1.01) << year;
    }
}

TEST(SolarTerms, NamesFromTheVernalEquinox) {
    struct Case {
        int longitude;
        const char* name;
    };
    const Case cases[] = {{0, "春分"},   {15, "清明"},  {75, "芒種"},  {90, "夏至"}, {180, "秋分"},
                          {270, "冬至"}, {285, "小寒"}, {315, "立春"}, {345, "啓蟄"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SolarTermName(c.longitude), c.name) << c.longitude;
    }
}

// The local day of a moment changes at local midnight.
TEST(SolarTerms, LocalDayOfAMoment) {
    const double midnight = JulianDay(2025, 12, 22, 0, 0, 0);
    EXPECT_EQ(LocalDayOf(midnight), std::chrono::year{2025} / 12 / 22);
    EXPECT_EQ(LocalDayOf(midnight - 1e-6), std::chrono::year{2025} / 12 / 21);
    EXPECT_EQ(LocalDayOf(JulianDay(1700, 1, 1, 0, 0, 0)), std::chrono::year{1700} / 1 / 1);
}

// Years across the computed range: 24 terms from 小寒 to 冬至 on days of the year, in order of
// longitude, each 14 to 17 days after the one before, across the turn of the year too. (The
// outputs check every year.)
TEST(SolarTerms, TwentyFourAYearInOrder) {
    for (int year = 1700; year <= 2300; year += 50) {
        double before = SolarTermsOfYear(year - 1).back().moment;
        const std::vector<SolarTerm> terms = SolarTermsOfYear(year);
        ASSERT_EQ(terms.size(), 24u) << year;
        const double first = JulianDay(static_cast<std::int16_t>(year), 1, 1, 0, 0, 0);
        const double next = JulianDay(static_cast<std::int16_t>(year + 1), 1, 1, 0, 0, 0);
        EXPECT_GE(terms.front().moment, first) << year;
        EXPECT_LT(terms.back().moment, next) << year;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            EXPECT_EQ(terms[i].longitude, static_cast<int>((285 + 15 * i) % 360)) << year << " " << i;
            EXPECT_GE(terms[i].moment - before, 14) << year << " " << i;
            EXPECT_LE(terms[i].moment - before, 17) << year << " " << i;
            before = terms[i].moment;
        }
    }
}

// A term's day found without its search is the day its moment falls on, for every term and every
// longitude of the 雑節 in the computed range, and SolarTermOfYear finds the same moment.
TEST(SolarTerms, DaysAreTheDaysOfTheirMoments) {
    for (int year = 1700; year <= 2300; ++year) {
        const std::vector<SolarTerm> terms = SolarTermsOfYear(year);
        const std::vector<SolarTermDay> days = SolarTermDaysOfYear(year);
        ASSERT_EQ(days.size(), terms.size()) << year;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            ASSERT_EQ(days[i].longitude, terms[i].longitude) << year;
            ASSERT_EQ(days[i].date, LocalDayOf(terms[i].moment)) << year << " " << terms[i].longitude;
        }
        for (const std::size_t i : {0, 11, 23}) {  // 小寒, 夏至, 冬至
            ASSERT_EQ(SolarTermOfYear(year, terms[i].longitude).moment, terms[i].moment) << year;
        }
        for (const double longitude : {27.0, 80.0, 100.0, 117.0, 207.0, 297.0}) {
            // The Sun is near 280 degrees on 1 January.
            const double near = MomentOfDay(std::chrono::year{year} / 1 / 1) + std::fmod(longitude + 80, 360);
            ASSERT_EQ(DaySunReachesLongitude(longitude, near), LocalDayOf(SunReachesLongitude(longitude, near)))
                << year << " " << longitude;
        }
    }
}

}  // namespace
}  // namespace orvane
