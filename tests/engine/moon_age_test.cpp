/*
 * Checks two ways of getting the moon's age for a date, and the names given to ages. One way takes
 * year, month and day and yields a whole number of days from a running day count; the other
 * subtracts a computed new moon from a Julian day and keeps the fraction. The names are looked up
 * by age, so the fractional result is also passed through that lookup.
 */
#include "engine/moon_age.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(MoonPhaseName, RangeEdges) {
    struct Case {
        double age;
        const char* name;
    };
    // Each named range includes its lower edge and stops short of the next: 0.999 is still in the
    // first, 1 is not. Gaps and negative ages give an empty name, while 31.5 still has the name of
    // 30.
    const Case cases[] = {
        {0, "新月"},
        {0.999, "新月"},
        {1, ""},
        {2, "二日月"},
        {3, "三日月"},
        {4, ""},
        {6, "上弦"},
        {7.9, "上弦"},
        {8, ""},
        {11, "十日余の月"},
        {12, ""},
        {13, "十三夜"},
        {14, "小望月"},
        {15, "満月"},
        {16, "十六夜"},
        {17, "立待月"},
        {18, "居待月"},
        {19, "臥待月"},
        {20, "更待月"},
        {21, "二十日余の月"},
        {22, "下弦の半月"},
        {23, "二十三夜"},
        {24, ""},
        {25.9, ""},
        {26, "二十六夜"},
        {27, "下弦三日月"},
        {28, ""},
        {29.99, ""},
        {30, "三十日月"},
        {31.5, "三十日月"},
        {-0.001, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoonPhaseName(c.age), c.name) << c.age;
    }
}

TEST(MoonAgeSimple, WorkedDays) {
    struct Case {
        int year, month, day;
        int age;
    };
    const Case cases[] = {
        {2009, 6, 17, 24},
        {2009, 7, 7, 15},
        {1740, 1, 1, 0},    // the count starts at 0
        {1739, 12, 31, 0},  // a count of 29.95, which rounds to 30
        // Before 1740 the count is negative and the age still 0..29: -442.1 gives 8.
        {1700, 1, 1, 8},
        {1720, 5, 5, 27},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoonAgeSimple(c.year, c.month, c.day).moonAgeValue, c.age)
            << c.year << "-" << c.month << "-" << c.day;
    }
    // The unrounded counts explain the ages above: 2994.158 - 99 * 30 = 24.158 gives 24, and
    // -442.105 + 15 * 30 = 7.895 gives 8.
    EXPECT_NEAR(MoonAgeSimple(2009, 6, 17).moonDayCount, 2994.1578947, 1e-7);
    EXPECT_NEAR(MoonAgeSimple(1700, 1, 1).moonDayCount, -442.1052632, 1e-7);
}

TEST(MoonAgeSimple, WholeDaysBelowThirtyThroughoutTheRange) {
    for (int year = 1700; year <= 2300; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Day 31 is reached in every month, February included, so the bounds must hold for
            // such day numbers too.
            for (int day = 1; day <= 31; day += 3) {
                const double age = MoonAgeSimple(year, month, day).moonAgeValue;
                ASSERT_GE(age, 0) << year << "-" << month << "-" << day;
                ASSERT_LE(age, 29) << year << "-" << month << "-" << day;
            }
        }
    }
}

TEST(MeanNewMoon, WorkedValues) {
    EXPECT_NEAR(MeanNewMoon(2451550.5), 2451550.2550, 5e-5);
    EXPECT_NEAR(MeanNewMoon(2455000.0), 2454976.0408, 5e-5);
    EXPECT_NEAR(MoonAgeMean(2455000.0), 23.9592, 5e-5);
    // The age is not rounded before the lookup: 23.9592 keeps the name of 23, whereas 24 has none.
    EXPECT_EQ(MoonPhaseName(MoonAgeMean(2455000.0)), "二十三夜");
}

// Across twenty years in steps of a quarter hour: the age never goes negative, steps back
// a lunation where the corrected new moon is still to come, and can run past 30 days.
TEST(MoonAgeMean, AgeStaysWithinOneCorrectedLunation) {
    // These flags prove that the sweep really met both rare cases; without them the checks could
    // pass unexercised.
    bool steppedBack = false;
    bool pastThirty = false;
    for (double jd = 2451545.0; jd < 2451545.0 + 7305; jd += 1.0 / 96) {
        const double age = MoonAgeMean(jd);
        ASSERT_GE(age, 0) << jd;
        ASSERT_LT(age, 30.2) << jd;
        if (MeanNewMoon(jd) > jd) {
            steppedBack = true;
            EXPECT_GT(age, 28.5) << jd;
        }
        pastThirty = pastThirty || age >= 30;
    }
    EXPECT_TRUE(steppedBack);
    EXPECT_TRUE(pastThirty);
}

}  // namespace
}  // namespace orvane
