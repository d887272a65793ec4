#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/calendar_arithmetic.h"
#include "engine/new_moon_search.h"
#include "engine/solar_term_search.h"

namespace orvane {
namespace {

// Results are checked to the five decimals of a day they are known to (under a second).
constexpr double kFiveDecimals = 5e-6;

TEST(PrevSolarTerm, WorkedSearches) {
    struct Case {
        double moment;
        std::int16_t step;
        double crossing, longitude;
        int passes;
    };
    const Case cases[] = {
        {2454999, 90, 2454910.86292, 0, 5},   // 2009-03-20 20:42:36 local
        {2454999, 30, 2454972.28380, 60, 5},  // 2009-05-21 06:48:41
        // 8.6 seconds before that equinox: the search goes on to the solstice before.
        {2454910.86282, 90, 2454821.87670, 270, 6},  // 2008-12-21 21:02:27
    };
    for (const Case& c : cases) {
        const SolarTermSearch search = PrevSolarTerm(c.moment, c.step);
        EXPECT_NEAR(search.moment, c.crossing, kFiveDecimals) << c.moment << " step " << c.step;
        EXPECT_EQ(search.solarTermLongitude, c.longitude) << c.moment << " step " << c.step;
        EXPECT_EQ(search.passes, c.passes) << c.moment << " step " << c.step;
    }
}

TEST(PrevSolarTerm, PassBoundNeverReachedFrom1700To2300) {
    int most = 0;
    for (double moment = JulianDay(1700, 1, 1, 0, 0, 0); moment <= JulianDay(2300, 12, 31, 0, 0, 0); moment += 1) {
        for (std::int16_t step : {90, 30}) {
            most = std::max(most, PrevSolarTerm(moment, step).passes);
        }
    }
    EXPECT_LE(most, 6);
    EXPECT_LT(most, kSolarTermPassLimit);
}

TEST(PrevSolarTerm, InputThatNeverConvergesStillEnds) {
    const SolarTermSearch nan = PrevSolarTerm(std::numeric_limits<double>::quiet_NaN(), 90);
    EXPECT_EQ(nan.passes, kSolarTermPassLimit);
    EXPECT_TRUE(std::isnan(nan.moment));
    // Finite, but so large that no correction moves the estimate any more.
    EXPECT_EQ(PrevSolarTerm(1e12, 30).passes, kSolarTermPassLimit);
    EXPECT_EQ(PrevSolarTerm(std::numeric_limits<double>::infinity(), 30).passes, kSolarTermPassLimit);
}

TEST(PrevNewMoon, WorkedSearches) {
    struct Case {
        const char* what;
        double moment;
        double newMoon;
        int passes;
    };
    const Case cases[] = {
        {"2009-06-17", 2454999, 2454975.88364, 8},  // 2009-05-24 21:12:26
        // Sun just past 0 degrees with the moon still at 300 or more: the equinox rule
        // carries the search one lunation too far back, to 1990-02-25 17:55:49.
        {"1990-04-01", JulianDay(1990, 4, 1, 0, 0, 0), 2447947.74710, 10},
        {"1990-03-29", JulianDay(1990, 3, 29, 0, 0, 0), 2447977.20122, 8},  // 1990-03-27 04:49:45
        // Shortly before such a new moon the search ends after the input, 2012-03-22 23:38:25.
        {"2012-03-21 06:00", JulianDay(2012, 3, 21, 6, 0, 0), 2456008.98501, 7},
        // Past pass 15, so restarted 26 days back: 1985-03-21 21:00:42.
        {"1985-04-17", 2446172, 2446145.87548, 21},
    };
    for (const Case& c : cases) {
        const NewMoonSearch search = PrevNewMoon(c.moment);
        EXPECT_NEAR(search.moment, c.newMoon, kFiveDecimals) << c.what;
        EXPECT_EQ(search.passes, c.passes) << c.what;
    }
}

TEST(PrevNewMoon, GivesUpAfterPass31WithTheInputPlusNineHours) {
    const NewMoonSearch search = PrevNewMoon(2446169);  // 1985-04-14 00:00 local
    EXPECT_EQ(search.passes, 31);
    EXPECT_EQ(search.moment, 2446169.375);
}

TEST(PrevNewMoon, NanGivesUpInsteadOfLooping) {
    const NewMoonSearch search = PrevNewMoon(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(search.passes, 31);
    EXPECT_TRUE(std::isnan(search.moment));
}

}  // namespace
}  // namespace orvane
