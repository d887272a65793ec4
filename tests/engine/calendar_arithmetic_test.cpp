/*
 * Checks the steps from a civil date to the time argument, counted in centuries of 36525 days.
 * JulianDay gives midnight a whole number, half a day below what DateToJulianDay gives for the
 * same civil time. SplitMomentOf takes nine hours off the fraction, and TimeArgument adds the half
 * day back. ApplyCorrection then moves a split moment in place.
 */
#include "engine/calendar_arithmetic.h"

#include <gtest/gtest.h>

#include "engine/split_moment.h"
#include "runtime/date_value.h"

namespace orvane {
namespace {

TEST(NormalizeAngle, BringsAnglesIntoOneTurn) {
    struct Case {
        double angle, expected;
    };
    // Whole turns are added or removed until the angle fits: -725 + 3 * 360 = 355. Both 360 and
    // -360 give 0.
    const Case cases[] = {
        {-30, 330}, {720, 0}, {-360, 0}, {360, 0}, {359.9999, 359.9999}, {0, 0}, {-725, 355},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeAngle(c.angle), c.expected) << c.angle;
    }
}

// Doubles just below 360 lie about 5.7e-14 apart, so 360 - 1e-15 rounds to 360 itself. Callers
// cannot rely on a result strictly below 360.
TEST(NormalizeAngle, TinyNegativeRoundsToExactly360) { EXPECT_EQ(NormalizeAngle(-1e-15), 360.0); }

// Shared by two tests; the one that compares DateToJulianDay with JulianDay doesn't read moment
// and fills it with 0.
struct CivilCase {
    std::int16_t year, month, day, hour, minute, second;
    double moment;
};

TEST(JulianDay, CivilDatesGiveMoments) {
    const CivilCase cases[] = {
        {2000, 1, 1, 0, 0, 0, 2451544},   {2009, 6, 17, 0, 0, 0, 2454999},
        {1900, 2, 28, 0, 0, 0, 2415078},  // 1900 has no 29 February
        {1900, 3, 1, 0, 0, 0, 2415079},   {2000, 2, 29, 0, 0, 0, 2451603},
        {2000, 3, 1, 0, 0, 0, 2451604},   {2010, 1, 1, 0, 0, 0, 2455197},
        {2009, 13, 1, 0, 0, 0, 2455197},  // month 13 is January of the next year
        {1582, 10, 4, 0, 0, 0, 2299149},  // no Julian calendar before the reform
        {1582, 10, 15, 0, 0, 0, 2299160},
    };
    for (const CivilCase& c : cases) {
        EXPECT_EQ(JulianDay(c.year, c.month, c.day, c.hour, c.minute, c.second), c.moment)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(JulianDay, TimeOfDayIsTheFraction) {
    // Here 12:30:45 is 45045 / 86400 = 0.521354167 of a day. Doubles of this size lie about
    // 4.7e-10 apart, so the tolerance is roughly one step.
    EXPECT_NEAR(JulianDay(2009, 6, 17, 12, 30, 45), 2454999.521354167, 5e-10);
    // Hour 24 is accepted and carries into the next day.
    EXPECT_EQ(JulianDay(2009, 6, 17, 24, 0, 0), JulianDay(2009, 6, 18, 0, 0, 0));
    EXPECT_EQ(JulianDay(2009, 6, 17, 12, 0, 0), 2454999.5);
}

TEST(DateToJulianDay, CountsFromTheUnixEpoch) {
    EXPECT_EQ(DateToJulianDay(DateValueFromCivil(2000, 1, 1)), 2451544.5);
    EXPECT_EQ(DateToJulianDay(DateValueFromCivil(1970, 1, 1)), 2440587.5);
}

TEST(DateToJulianDay, IsHalfADayAboveJulianDayToTheSecond) {
    const CivilCase cases[] = {
        {2009, 6, 17, 17, 5, 0, 0},
        {1969, 12, 31, 23, 59, 59, 0},  // before the epoch the seconds are negative
        {2100, 2, 28, 6, 7, 8, 0},
        {1900, 1, 1, 0, 0, 1, 0},
    };
    for (const CivilCase& c : cases) {
        const double dateValue = DateValueFromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // 1e-8 of a day is under a millisecond, so a result wrong by one second (about 1.2e-5)
        // fails.
        EXPECT_NEAR(DateToJulianDay(dateValue) - JulianDay(c.year, c.month, c.day, c.hour, c.minute, c.second), 0.5,
                    1e-8)
            << c.year;
    }
}

TEST(SplitMoment, TimeArgumentOfMidnight) {
    const SplitMoment split = SplitMomentOf(2454999);
    EXPECT_EQ(split.day, 2454999);
    // Nine hours are 9 / 24 = 0.375 of a day. The fraction goes negative while the day stays as it
    // was, and JoinedMoment adds the nine hours again.
    EXPECT_EQ(split.frac, -0.375);
    // 2454999 - 0.375 + 0.5 - 2451545 = 3454.125 days.
    EXPECT_EQ(TimeArgument(split), 3454.125 / 36525);
    EXPECT_NEAR(TimeArgument(split), 0.0945687885010267, 1e-16);
    EXPECT_EQ(JoinedMoment(split), 2454999);
}

TEST(SplitMoment, TimeArgumentIsUniversalTime) {
    // Before 09:00 local the fraction is negative, after it positive.
    for (double moment : {2454999.1, 2454999.374, 2454999.6, 2451544.0}) {
        EXPECT_NEAR(TimeArgument(SplitMomentOf(moment)), (moment + 0.125 - 2451545) / 36525, 1e-15) << moment;
    }
}

TEST(SplitMoment, CorrectionKeepsTheFractionNonNegative) {
    struct Case {
        double frac, x;
        double day, expectedFrac, size;
    };
    // Starting from day 100: back 0.25 from 0.5, back 0.75 from 0.5 (borrows a day),
    // forward 0.25 from 0.5 (x = -0.25: i = -1, f = 0.75, also borrows).
    const Case cases[] = {
        {0.5, 0.25, 100, 0.25, 0.25},
        {0.5, 0.75, 99, 0.75, 0.75},
        {0.5, -0.25, 100, 0.75, 0.25},
        {0.5, 2.5, 98, 0.0, 2.5},
    };
    for (const Case& c : cases) {
        // Made anew for each case, since ApplyCorrection changes it and returns the size of x
        // without its sign. For x = 2.5 two days and then 0.5 come off, leaving day 98 and
        // fraction 0.
        SplitMoment moment{100, c.frac};
        EXPECT_EQ(ApplyCorrection(moment, c.x), c.size) << c.x;
        EXPECT_EQ(moment.day, c.day) << c.x;
        EXPECT_EQ(moment.frac, c.expectedFrac) << c.x;
    }
}

}  // namespace
}  // namespace orvane
