/*
 * Pins down the arithmetic of date values: conversion to and from civil fields and seconds since
 * 1970, time parts, differences and hour shifts. Many cases run both ways from one table row, so
 * the two directions cannot drift apart. Comparisons of doubles are exact, while conversions back
 * to civil fields round to the nearest second. The clock tests then feed a fixed reading through
 * the functions that split it, and hold the system clock against the system time.
 */
#include "runtime/date_value.h"

#include <cmath>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "runtime/clock.h"
#include "runtime/conversions.h"

namespace orvane {

// Lets a failed comparison show the fields instead of raw bytes. It sits outside the unnamed
// namespace because GoogleTest finds it by argument-dependent lookup in the namespace of
// CivilDateTime.
void PrintTo(const CivilDateTime& c, std::ostream* out) {
    *out << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':' << c.second;
}

namespace {

TEST(DateValue, CivilDatesAndBack) {
    const struct {
        double value;
        CivilDateTime civil;
    } cases[] = {
        {0.0, {1899, 12, 30, 0, 0, 0}},    {2.0, {1900, 1, 1, 0, 0, 0}},
        {61.0, {1900, 3, 1, 0, 0, 0}},  // no 29 February in 1900
        {25569.0, {1970, 1, 1, 0, 0, 0}},  {36526.0, {2000, 1, 1, 0, 0, 0}},
        {36585.0, {2000, 2, 29, 0, 0, 0}}, {39981.5, {2009, 6, 17, 12, 0, 0}},
        {-1.0, {1899, 12, 29, 0, 0, 0}},   {2958465.0, {9999, 12, 31, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCivil(c.value), c.civil) << c.value;
        const auto& d = c.civil;
        // The same row is read backwards with exact equality, which works because the fractions
        // used, 0 and 0.5, are exact in binary.
        EXPECT_EQ(DateValueFromCivil(d.year, d.month, d.day, d.hour, d.minute, d.second), c.value) << c.value;
    }
}

TEST(DateValue, ToCivilRoundsToTheNearestSecondAcrossMidnight) {
    const double value = DateValueFromCivil(2009, 6, 17, 17, 5, 30);
    EXPECT_EQ(ToCivil(value), (CivilDateTime{2009, 6, 17, 17, 5, 30}));
    EXPECT_EQ(ToCivil(value + 0.4 / 86400), (CivilDateTime{2009, 6, 17, 17, 5, 30}));
    EXPECT_EQ(ToCivil(value - 0.4 / 86400), (CivilDateTime{2009, 6, 17, 17, 5, 30}));
    // 86399.6 seconds rounds to 86400, a full day, so the carry must reach the date: the result is
    // 18 June at 0:00:00, never 17 June at 24:00:00. The next case does the same with the largest
    // double below 1.
    EXPECT_EQ(ToCivil(39981.0 + 86399.6 / 86400), (CivilDateTime{2009, 6, 18, 0, 0, 0}));
    EXPECT_EQ(ToCivil(std::nextafter(1.0, 0.0)), (CivilDateTime{1899, 12, 31, 0, 0, 0}));
    // before day 0 the time still runs forwards within its day
    EXPECT_EQ(ToCivil(-0.75), (CivilDateTime{1899, 12, 29, 6, 0, 0}));
}

TEST(DateValue, FieldsOutsideTheirRangeCarry) {
    EXPECT_EQ(DateValueFromCivil(2009, 13, 1), DateValueFromCivil(2010, 1, 1));
    EXPECT_EQ(DateValueFromCivil(2009, 0, 1), DateValueFromCivil(2008, 12, 1));
    // Day 0 is the day before the first, so the length of the previous month decides the result:
    // 28 February in 2009.
    EXPECT_EQ(DateValueFromCivil(2009, 3, 0), DateValueFromCivil(2009, 2, 28));
    EXPECT_EQ(DateValueFromCivil(2009, 6, 17, 24, 0, 0), DateValueFromCivil(2009, 6, 18));
}

TEST(DateValue, OutOfRangeFails) {
    // A NaN, an infinity or a day count far outside the calendar must throw; converting such a
    // double to an integer type too small for it is undefined in C++.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e10, -1e10}) {
        EXPECT_THROW(ToCivil(bad), ConversionError) << bad;
    }
}

TEST(TimeFromParts, CarriesIntoTheNextUnit) {
    // 82800 + 3540 + 60 seconds make 86400, so the result is a whole day, 1.0, and does not wrap
    // to 0.
    EXPECT_EQ(TimeFromParts(23, 59, 60), 1.0);
    EXPECT_EQ(TimeFromParts(24, 0, 0), 1.0);
    EXPECT_EQ(TimeFromParts(12, 0, 0), 0.5);
    EXPECT_EQ(TimeFromParts(0, 0, 0), 0.0);
    // the time left at 10:20:00 is 23-10, 59-20, 60-0
    EXPECT_EQ(TimeFromParts(13, 39, 60), TimeFromParts(13, 40, 0));
    EXPECT_EQ(TimeFromParts(0, 90, 0), TimeFromParts(1, 30, 0));
}

TEST(SecondsBetween, WholeSecondsEitherWay) {
    const double epoch = DateValueFromCivil(1970, 1, 1);
    // The result is the second argument minus the first: 36526 - 25569 = 10957 days, times 86400
    // is 946684800.
    EXPECT_EQ(SecondsBetween(epoch, DateValueFromCivil(2000, 1, 1)), 946684800);
    EXPECT_EQ(SecondsBetween(DateValueFromCivil(2000, 1, 1), epoch), -946684800);
    EXPECT_EQ(SecondsBetween(epoch, DateValueFromCivil(1969, 12, 31, 23, 59, 59)), -1);
    // date values of whole seconds carry binary noise in their fractions
    const double ten = DateValueFromCivil(2009, 6, 17, 10, 0, 0);
    // The difference of two such values may land just below a whole second, so cutting off the
    // fraction could give 0 here or 58 below; the result has to be rounded.
    EXPECT_EQ(SecondsBetween(ten, DateValueFromCivil(2009, 6, 17, 10, 0, 1)), 1);
    EXPECT_EQ(SecondsBetween(ten, DateValueFromCivil(2009, 6, 17, 10, 0, 59)), 59);
    EXPECT_EQ(SecondsBetween(ten, AddHours(ten, -5)), -18000);
    EXPECT_THROW(SecondsBetween(0.0, std::nan("")), ConversionError);
}

TEST(AddHours, MovesByFractionsOfADay) {
    EXPECT_EQ(AddHours(39981.0, 12), 39981.5);
    // Three o'clock less five hours crosses midnight into the day before. The comparison goes
    // through ToCivil, whose rounding absorbs noise in the fraction.
    EXPECT_EQ(ToCivil(AddHours(DateValueFromCivil(2009, 6, 17, 3, 0, 0), -5)), (CivilDateTime{2009, 6, 16, 22, 0, 0}));
}

// Seconds from 1970 before it, across the day a nanosecond count wraps, and to the calendar's end.
TEST(DateValue, SecondsCountedFrom1970AndBack) {
    // Second -1 has to round down to the previous day and give 23:59:59, where division towards
    // zero would stay on 1 January. A signed 64-bit count of nanoseconds ends 0.85 seconds after
    // 9223372036.
    const struct {
        std::int64_t seconds;
        CivilDateTime civil;
    } cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {-1, {1969, 12, 31, 23, 59, 59}},
        {1245259530, {2009, 6, 17, 17, 25, 30}},
        {-8520336000, {1700, 1, 1, 0, 0, 0}},
        {9223372036, {2262, 4, 11, 23, 47, 16}},
        {10413748800, {2299, 12, 31, 12, 0, 0}},
        {10445327999, {2300, 12, 31, 23, 59, 59}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CivilFromSeconds(c.seconds), c.civil) << c.seconds;
        EXPECT_EQ(SecondsFromCivil(c.civil), c.seconds);
        const CivilDateTime& d = c.civil;
        EXPECT_EQ(DateValueFromSeconds(c.seconds),
                  DateValueFromCivil(d.year, d.month, d.day, d.hour, d.minute, d.second));
    }
}

// A clock that returns whatever the test stored in it, so the expected values do not depend on
// when or where the test runs.
struct FixedClock final : Clock {
    ClockReading reading;
    ClockReading Read() const override { return reading; }
};

TEST(Clock, SplitsTheLocalTimeIntoDateAndTimeAndGivesUtcApart) {
    FixedClock clock;
    // UTC comes first, local time second, nine hours ahead. Both are plain second counts, the
    // local one being the wall time counted as if it were UTC. Now, Today and TimeOfDay follow the
    // local count, 18:00 giving 0.75, and UtcNow follows the other.
    clock.reading = {SecondsFromCivil({2009, 6, 17, 9, 0, 0}), SecondsFromCivil({2009, 6, 17, 18, 0, 0})};
    EXPECT_EQ(Now(clock), DateValueFromCivil(2009, 6, 17, 18, 0, 0));
    EXPECT_EQ(Today(clock), 39981.0);
    EXPECT_EQ(TimeOfDay(clock), 0.75);
    EXPECT_EQ(UtcNow(clock), (CivilDateTime{2009, 6, 17, 9, 0, 0}));
}

// Bounded by the system time read the same way: time() counts the seconds of a coarser clock, which
// turns to the next second up to a scheduler tick later.
std::int64_t SystemSecond() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

TEST(Clock, TheSystemClockReadsTheSecondOfTheSystemTime) {
    // The clock's reading must fall between two readings of the system time, so the test still
    // holds when a second turns over midway.
    const std::int64_t before = SystemSecond();
    const ClockReading reading = SystemClock().Read();
    EXPECT_GE(reading.utc, before);
    EXPECT_LE(reading.utc, SystemSecond());
    EXPECT_LT(std::abs(reading.local - reading.utc), 26 * 3600);  // no zone is further from UTC
}

}  // namespace
}  // namespace orvane
