#include "engine/apparent_new_moon.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include "engine/calendar_arithmetic.h"
#include "engine/delta_t.h"
#include "engine/solar_terms.h"
#include "tests/engine/sun_direction_by_hand.h"

namespace orvane {
namespace {

using namespace std::chrono;

constexpr double kMinute = 1.0 / 1440;
constexpr double kSecond = 1.0 / 86400;

// The new moons as the national observatory's almanac publishes them (Japan Standard Time, to the
// minute): each within half a minute of the minute printed.
TEST(NewMoons, PublishedMoments) {
    struct Case {
        std::int16_t year, month, day, hour, minute;
    };
    const Case cases[] = {
        {2017, 2, 26, 23, 58},  // 2 minutes before midnight: the month begins on the 26th
        {2023, 1, 22, 5, 53},
    };
    for (const Case& c : cases) {
        const double published = JulianDay(c.year, c.month, c.day, c.hour, c.minute, 0);
        const double found = NewMoonMoment(LunationNear(published));
        EXPECT_NEAR(found, published, 0.5 * kMinute + kSecond) << c.year << "-" << c.month;
        EXPECT_EQ(DayOfNewMoon(LunationNear(published)), LocalDayOf(published)) << c.year << "-" << c.month;
    }
}

// Another reduction: the Moon's light time solved by evaluating it again, the Sun worked out here,
// both turned by ERFA's full bias-precession-nutation matrix onto the true
// equator and then by the true obliquity onto the ecliptic of date.
double TrueOfDateElongation(double tt) {
    const double date2 = tt - ERFA_DJ00;
    double rbpn[3][3];
    eraPnm06a(ERFA_DJ00, date2, rbpn);
    double dpsi = 0;
    double deps = 0;
    eraNut06a(ERFA_DJ00, date2, &dpsi, &deps);
    eraRx(eraObl06(ERFA_DJ00, date2) + deps, rbpn);
    const auto longitude = [&rbpn](double p[3]) {
        double ecliptic[3];
        eraRxp(rbpn, p, ecliptic);
        return std::atan2(ecliptic[1], ecliptic[0]);
    };

    double moon[2][3];
    double lightTime = 0;
    for (int pass = 0; pass < 3; ++pass) {
        eraMoon98(ERFA_DJ00, date2 - lightTime, moon);
        lightTime = eraPm(moon[0]) * ERFA_AULT / ERFA_DAYSEC;
    }

    std::array<double, 3> sun = SunDirectionByHand(tt);

    return std::remainder((longitude(moon[0]) - longitude(sun.data())) * ERFA_DR2D, 360);
}

// The conjunction by halving a bracket of an hour on each side, where the Moon passes the Sun.
double BisectedTt(double tt) {
    double before = tt - 1.0 / 24;
    double after = tt + 1.0 / 24;
    while (after - before > 1e-4 * kSecond) {
        const double middle = (before + after) / 2;
        (TrueOfDateElongation(middle) < 0 ? before : after) = middle;
    }
    return (before + after) / 2;
}

// One new moon in fifty of 1700 to 2300 by both reductions and both searches, to 0.01 s.
TEST(NewMoons, AgreeWithAnotherReductionAndSearch) {
    const long first = LunationNear(JulianDay(1700, 1, 1, 0, 0, 0));
    const long last = LunationNear(JulianDay(2300, 12, 31, 0, 0, 0));
    for (long lunation = first; lunation <= last; lunation += 50) {
        const double moment = NewMoonMoment(lunation);
        const double tt = TtOfMoment(moment);
        EXPECT_NEAR(ApparentElongation(tt), 0, 1e-7) << lunation;
        EXPECT_NEAR(MomentOfTt(BisectedTt(tt)), moment, 0.01 * kSecond) << lunation;
    }
}

// Every new moon of 1700 to 2300: its day found without the search is the day of its moment, and
// each follows the one before by 29.2 to 29.9 days.
TEST(NewMoons, DaysAreTheDaysOfTheirMoments) {
    const long first = LunationNear(JulianDay(1700, 1, 1, 0, 0, 0));
    const long last = LunationNear(JulianDay(2300, 12, 31, 0, 0, 0));
    double before = NewMoonMoment(first - 1);
    for (long lunation = first; lunation <= last; ++lunation) {
        const double moment = NewMoonMoment(lunation);
        ASSERT_EQ(DayOfNewMoon(lunation), LocalDayOf(moment)) << lunation;
        ASSERT_GT(moment - before, 29.2) << lunation;
        ASSERT_LT(moment - before, 29.9) << lunation;
        before = moment;
    }
}

// The day of a new moon within seconds of a midnight, decided by the side of the midnight the Moon
// passes the Sun on.
TEST(NewMoons, NearMidnight) {
    struct Case {
        year_month_day day;
        double seconds;  // from the day's midnight
    };
    const Case cases[] = {
        {2017y / 2 / 26, 86310.3},  // 23:58:30
        {2097y / 1 / 13, 86387.4},  // 12.6 s before midnight
        {2005y / 12 / 2, 55.0},     // 00:00:55
    };
    for (const Case& c : cases) {
        const double midnight = MomentOfDay(c.day);
        const long lunation = LunationNear(midnight);
        EXPECT_EQ(DayOfNewMoon(lunation), c.day);
        EXPECT_NEAR((NewMoonMoment(lunation) - midnight) * 86400, c.seconds, 0.1);
    }
}

}  // namespace
}  // namespace orvane
