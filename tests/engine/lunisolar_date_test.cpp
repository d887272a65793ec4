#include "engine/lunisolar_date.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/calendar_arithmetic.h"
#include "engine/day_names.h"
#include "engine/lunar_phase.h"
#include "engine/lunisolar_tables.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

struct WorkedRow {
    std::int16_t year, month, day;
    std::int16_t oldYear, oldMonth, oldDay;
    const char* rokuyo;
    const char* sexagenary;
    double moonAge, illumination;  // to 2 and 1 decimals
    std::int16_t phaseIndex;
    bool inLeapMonth;
};

// Named by its civil date, so that the test's name is the same in every build.
void PrintTo(const WorkedRow& row, std::ostream* out) { *out << row.year << '-' << row.month << '-' << row.day; }

class LunisolarWorkedRows : public testing::TestWithParam<WorkedRow> {};

TEST_P(LunisolarWorkedRows, Results) {
    const WorkedRow& row = GetParam();
    const LunisolarResult r = LunisolarDate(row.year, row.month, row.day);
    EXPECT_EQ(r.oldYear, row.oldYear);
    EXPECT_EQ(r.oldMonth, row.oldMonth);
    EXPECT_EQ(r.oldDay, row.oldDay);
    EXPECT_EQ(r.rokuyo, row.rokuyo);
    EXPECT_EQ(r.daySexagenary, row.sexagenary);
    EXPECT_NEAR(r.moonAge, row.moonAge, 0.005);
    EXPECT_NEAR(r.illumination, row.illumination, 0.05);
    EXPECT_EQ(r.phaseIndex, row.phaseIndex);
    EXPECT_EQ(r.inLeapMonth, row.inLeapMonth);
}

// The short series' tables, from which the moon's age counts: the day of term 0 lies in the month
// of the first new moon.
TEST_P(LunisolarWorkedRows, AnchoredTables) {
    const WorkedRow& row = GetParam();
    const TermTable terms = FindTerms(JulianDay(row.year, row.month, row.day, 0, 0, 0));
    const NewMoonTable newMoons = FindNewMoons(terms);
    EXPECT_LE(Floor(newMoons.nm[0]), Floor(terms.term[0]));
    EXPECT_LT(Floor(terms.term[0]), Floor(newMoons.nm[1]));
}

INSTANTIATE_TEST_SUITE_P(Worked, LunisolarWorkedRows,
                         testing::Values(WorkedRow{2009, 6, 17, 2009, 5, 25, "大安", "癸巳", 23.12, 42.9, 22, false},
                                         // Leap 5; its new moon falls later that day.
                                         WorkedRow{2009, 6, 23, 2009, 5, 1, "大安", "己亥", 29.12, 0.1, 0, true},
                                         WorkedRow{2009, 7, 22, 2009, 6, 1, "赤口", "戊辰", 28.81, 0.4, 27, false},
                                         // Lunisolar year one below the civil year.
                                         WorkedRow{2010, 1, 10, 2009, 11, 26, "赤口", "庚申", 24.12, 27.7, 23, false},
                                         WorkedRow{2023, 3, 22, 2023, 2, 1, "友引", "己卯", 29.33, 0.0, 0, true},
                                         // The true new moon at 23:58 begins the month; the short series' new moon,
                                         // from which the age counts, is 35 seconds past midnight.
                                         WorkedRow{2017, 2, 26, 2017, 2, 1, "友引", "甲申", 28.62, 1.2, 27, false},
                                         WorkedRow{2033, 12, 22, 2033, 11, 1, "大安", "丁未", 29.55, 0.0, 0, true}));

TEST(DaySexagenary, WorkedDays) {
    EXPECT_EQ(DaySexagenary(2454999), "癸巳");
    EXPECT_EQ(DaySexagenary(2451544), "戊午");
}

TEST(DaySexagenary, StemAndBranchStepTogetherAndRepeatEverySixtyDays) {
    const std::string stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    const std::string branches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    // 2451544 is 戊 (stem 4) 午 (branch 6).
    for (int offset = 0; offset < 120; ++offset) {
        const std::string expected = stems[(4 + offset) % 10] + branches[(6 + offset) % 12];
        EXPECT_EQ(DaySexagenary(2451544 + offset), expected) << offset;
    }
}

TEST(Rokuyo, FromMonthAndDay) {
    EXPECT_EQ(Rokuyo(5, 25), "大安");
    EXPECT_EQ(Rokuyo(1, 1), "先勝");
    EXPECT_EQ(Rokuyo(6, 1), "赤口");
    EXPECT_EQ(Rokuyo(12, 30), "大安");
}

TEST(LunarPhase, IlluminationAndPhaseIndexFromElongation) {
    EXPECT_EQ(Illumination(0), 0);
    EXPECT_NEAR(Illumination(180), 100, 1e-12);
    EXPECT_EQ(PhaseIndex(0), 0);
    EXPECT_EQ(PhaseIndex(180), 14);
    EXPECT_EQ(PhaseIndex(90), 7);
    EXPECT_EQ(PhaseIndex(270), 21);
    EXPECT_EQ(PhaseIndex(355), 0);  // within half a step below a full turn
    EXPECT_EQ(PhaseIndex(353), 27);
}

TEST(MoonAgeAtMidnight, CountsFromTheLastNewMoonOfTheTable) {
    NewMoonTable table;
    table.nm = {100.5, 130.25, 159.75, 189.0, 218.5, 248.0};
    EXPECT_EQ(MoonAgeAtMidnight(140, table), 140 - 130.25);
    EXPECT_EQ(MoonAgeAtMidnight(189, table), 0);  // a new moon exactly at midnight stays 0
    // The new moon falls later the same day: count from the one before.
    EXPECT_EQ(MoonAgeAtMidnight(159, table), 159 - 130.25);
    EXPECT_EQ(MoonAgeAtMidnight(260, table), 260 - 248.0);
}

TEST(MoonAgeAtMidnight, EntryZeroFallsBackToTheNewMoonBeforeIt) {
    // Entry 0 is the new moon of 2009-05-24 21:12:26 local, later on the day asked for; the
    // age counts from the one before, 2009-04-25 12:24:00 local.
    NewMoonTable table;
    table.nm = {2454975.8836369324, 2455005.4, 2455034.9, 2455064.4, 2455093.9, 2455123.4};
    EXPECT_EQ(MoonAgeAtMidnight(2454975, table), 28.483330997172743);
}

}  // namespace
}  // namespace orvane
