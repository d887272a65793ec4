#include "engine/longitude_series.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(LongitudeSeries, WorkedValuesToTenDecimals) {
    struct Case {
        double t, sun, moon;
    };
    const Case cases[] = {
        {0, 280.3773624988, 223.3139267251}, {3454.125 / 36525, 85.5948571396, 3.7960251511},  // 2009-06-17 00:00 local
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SunLongitude(c.t), c.sun, 5e-11) << c.t;
        EXPECT_NEAR(MoonLongitude(c.t), c.moon, 5e-11) << c.t;
    }
}

// Pinned bit patterns guard the summation order, the two-step main term and the 15-digit pi:
// any of those changed moves the last bits.
TEST(LongitudeSeries, ExactDoubles) {
    EXPECT_EQ(SunLongitude(0), 0x1.18609ad426eb6p+8);
    EXPECT_EQ(MoonLongitude(0), 0x1.bea0bb00f3a08p+7);
    EXPECT_EQ(SunLongitude(3454.125 / 36525), 0x1.5661223ae16cfp+6);
    EXPECT_EQ(MoonLongitude(3454.125 / 36525), 0x1.e5e426f36a5fcp+1);
}

TEST(LongitudeSeries, StayInOneTurnForNegativeAndPositiveCenturies) {
    for (double t = -3.0; t <= 3.0; t += 0.00137) {
        const double sun = SunLongitude(t);
        const double moon = MoonLongitude(t);
        ASSERT_GE(sun, 0) << t;
        ASSERT_LT(sun, 360) << t;
        ASSERT_GE(moon, 0) << t;
        ASSERT_LT(moon, 360) << t;
    }
}

}  // namespace
}  // namespace orvane
