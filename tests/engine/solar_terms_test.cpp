#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/calendar_arithmetic.h"
#include "engine/solar_terms.h"

namespace orvane {
namespace {

struct LocalTime {
    std::int16_t year, month, day, hour, minute;
};

double MomentOf(const LocalTime& t) {
    return JulianDay(t.year, t.month, t.day, t.hour, t.minute, 0);
}

// The term's day and its time truncated to the minute, as orvane-koyomi prints them.
void ExpectMinute(const SolarTerm& term, const LocalTime& t) {
    const double day = std::floor(term.moment);
    EXPECT_EQ(day, JulianDay(t.year, t.month, t.day, 0, 0, 0)) << t.year << "-" << t.month << "-" << t.day;
    EXPECT_EQ(static_cast<int>(std::floor((term.moment - day) * 1440)), t.hour * 60 + t.minute)
        << t.year << "-" << t.month << "-" << t.day;
}

// The short sun series puts the terms a few minutes before the published almanac moments
// (Japan Standard Time, to the minute): 4 to 12 minutes in these years. The table pins this
// program's moments and checks them against the almanac's where they are known.
TEST(SolarTerms, MomentsPinnedAndNearTheAlmanac) {
    struct Case {
        int longitude;
        LocalTime program;
        LocalTime almanac;  // year 0 where not checked
    };
    const Case cases[] = {
        {0, {2023, 3, 21, 6, 12}, {2023, 3, 21, 6, 24}},
        {90, {2023, 6, 21, 23, 47}, {2023, 6, 21, 23, 58}},
        {180, {2023, 9, 23, 15, 39}, {2023, 9, 23, 15, 50}},
        {270, {2023, 12, 22, 12, 18}, {2023, 12, 22, 12, 27}},
        {0, {2024, 3, 20, 11, 56}, {2024, 3, 20, 12, 6}},
        {90, {2024, 6, 21, 5, 42}, {2024, 6, 21, 5, 51}},
        {180, {2024, 9, 22, 21, 36}, {2024, 9, 22, 21, 44}},
        {270, {2024, 12, 21, 18, 14}, {2024, 12, 21, 18, 21}},
        {0, {2025, 3, 20, 17, 55}, {2025, 3, 20, 18, 1}},
        {90, {2025, 6, 21, 11, 35}, {2025, 6, 21, 11, 42}},
        {180, {2025, 9, 23, 3, 15}, {2025, 9, 23, 3, 19}},
        // Before midnight here, after it in the almanac: the day differs.
        {270, {2025, 12, 21, 23, 58}, {2025, 12, 22, 0, 3}},
        {0, {2027, 3, 21, 5, 23}, {0, 0, 0, 0, 0}},
        {90, {2027, 6, 21, 23, 10}, {0, 0, 0, 0, 0}},
        {270, {2027, 12, 22, 11, 41}, {0, 0, 0, 0, 0}},
        {285, {2027, 1, 5, 23, 8}, {0, 0, 0, 0, 0}},  // 小寒, near perihelion
        {315, {1900, 2, 4, 14, 51}, {0, 0, 0, 0, 0}},
        {45, {2300, 5, 6, 3, 45}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Searched from a moment ten days on, well clear of the crossing.
        const SolarTerm term = SolarTermAtOrBefore(MomentOf(c.program) + 10);
        EXPECT_EQ(term.longitude, c.longitude) << c.program.year;
        ExpectMinute(term, c.program);
        if (c.almanac.year != 0) {
            const double minutesEarly = (MomentOf(c.almanac) - term.moment) * 1440;
            EXPECT_GT(minutesEarly, 0) << c.program.year << " " << c.longitude;
            EXPECT_LT(minutesEarly, 15) << c.program.year << " " << c.longitude;
        }
    }
}

TEST(SolarTerms, NamesFromTheVernalEquinox) {
    struct Case {
        int longitude;
        const char* name;
    };
    const Case cases[] = {{0, "春分"},   {15, "清明"},  {75, "芒種"},  {90, "夏至"},  {180, "秋分"},
                          {270, "冬至"}, {285, "小寒"}, {315, "立春"}, {345, "啓蟄"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SolarTermName(c.longitude), c.name) << c.longitude;
    }
}

TEST(SolarTerms, TermOnItsLocalDayOnly) {
    const double solstice = JulianDay(2025, 12, 21, 0, 0, 0);  // 冬至 at 23:58 local
    const std::optional<SolarTerm> term = SolarTermOnDay(solstice);
    ASSERT_TRUE(term.has_value());
    EXPECT_EQ(term->longitude, 270);
    EXPECT_FALSE(SolarTermOnDay(solstice + 1).has_value());
    EXPECT_FALSE(SolarTermOnDay(solstice - 1).has_value());
    // A day with no term between two that have one.
    EXPECT_FALSE(SolarTermOnDay(JulianDay(2027, 6, 14, 0, 0, 0)).has_value());
    EXPECT_EQ(SolarTermOnDay(JulianDay(2027, 6, 21, 0, 0, 0))->longitude, 90);
}

// Every year of the computed range: 24 terms from 小寒 to 冬至 on days of the year, in order of
// longitude, each 14 to 17 days after the one before, across the turn of the year too.
TEST(SolarTerms, TwentyFourAYearInOrder) {
    double before = SolarTermsOfYear(1699).back().moment;
    for (int year = 1700; year <= 2300; ++year) {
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
            // Found again from just after it, and as the term of its day.
            EXPECT_NEAR(SolarTermAtOrBefore(terms[i].moment + 0.01).moment, terms[i].moment, 1e-5);
            EXPECT_EQ(SolarTermOnDay(std::floor(terms[i].moment))->longitude, terms[i].longitude);
            before = terms[i].moment;
        }
    }
}

}  // namespace
}  // namespace orvane
