/*
 * Checks the clock panel's texts, bar ends and bar colour by calling the functions that make them,
 * with no window. Times go in as values, the date line reads a fake clock and the colour takes
 * scripted draws, so results repeat exactly. CPU readings run as a parameterised suite, and a last
 * test compares the digits with the general number formatter.
 */
#include "strip/clock_panel.h"

#include <ostream>

#include <gtest/gtest.h>

#include "runtime/colour.h"
#include "runtime/date_value.h"
#include "runtime/number_format.h"
#include "tests/strip/strip_fakes.h"

namespace orvane {
namespace {

const DisplayLocale kJapanese{"ja_JP"};
const DisplayLocale kEnglish{"en_US"};

// Only the hour shows, so 23:00:59 still reads 23, and 9 is padded to 09. The face follows
// unchanged, its own spaces included, and an empty one adds nothing.
TEST(ClockPanelTest, TheChimeNamesTheHourInTwoDigitsAndEndsInTheFace) {
    EXPECT_EQ(ChimeText(TimeFromParts(9, 0, 0), "", kJapanese), "09時になりました");
    EXPECT_EQ(ChimeText(TimeFromParts(23, 0, 59), "(ﾟдﾟ)", kEnglish), "23時になりました(ﾟдﾟ)");
    EXPECT_EQ(ChimeText(TimeFromParts(0, 0, 30), " (ﾟДﾟ ,) ", kJapanese), "00時になりました (ﾟДﾟ ,) ");
}

TEST(ClockPanelTest, TheDateLineFollowsTheLocale) {
    testing::FakeClock clock;
    clock.SetLocal({2009, 6, 17, 17, 5, 30});
    EXPECT_EQ(DateLineText(clock, kJapanese), "Date  2009/06/17 水曜日 17:05:30");
    EXPECT_EQ(DateLineText(clock, kEnglish), "Date  2009/06/17 Wednesday 5:05:30 PM");
}

TEST(ClockPanelTest, MinuteAndSecondOfATimeOfDay) {
    EXPECT_EQ(MinuteOf(TimeFromParts(10, 0, 59)), 0);
    EXPECT_EQ(SecondOf(TimeFromParts(10, 0, 59)), 59);
    EXPECT_EQ(MinuteOf(TimeFromParts(10, 1, 0)), 1);
    EXPECT_EQ(SecondOf(TimeFromParts(10, 1, 0)), 0);
}

// Second 59 ends at 120 + 2626.45 = 2746.45, short of 120 + 2760. The exact comparisons work in
// double and narrow once at the end, so rounding at an earlier step could fail them.
TEST(ClockPanelTest, TheSecondsBarStepsBy2760Over62InSinglePrecision) {
    EXPECT_EQ(SecondsBarEnd(0), 120.0f);  // no length at second 0
    EXPECT_EQ(SecondsBarEnd(1), static_cast<float>(120 + 2760.0 / 62));
    EXPECT_EQ(SecondsBarEnd(59), static_cast<float>(120 + 59 * (2760.0 / 62)));
    EXPECT_NEAR(SecondsBarEnd(59), 2746.4516, 1e-3);
    EXPECT_NEAR(SecondsBarEnd(30), 1455.4839, 1e-3);
}

TEST(ClockPanelTest, TheBarColourDrawsRedGreenBlueInTurn) {
    testing::ScriptedRandom random;
    random.draws = {0.0, 0.5, 0.9999};
    // The expected channels fit the whole part of draw * 255, plus 1: 0.5 gives 127 + 1 = 128, and
    // a draw of 0.0 gives 1, not 0.
    EXPECT_EQ(NewBarColour(random), Rgb(1, 128, 255));
    EXPECT_EQ(random.reseeds, 3);
}

struct CpuPanelCase {
    std::int32_t cpuValue;
    const char* text;
    float barEnd;
};

void PrintTo(const CpuPanelCase& c, std::ostream* out) { *out << c.cpuValue << '%'; }

class CpuPanelTest : public ::testing::TestWithParam<CpuPanelCase> {};

TEST_P(CpuPanelTest, TextAndBarEnd) {
    EXPECT_EQ(CpuUsageText(GetParam().cpuValue), GetParam().text);
    EXPECT_EQ(CpuBarEnd(GetParam().cpuValue), GetParam().barEnd);
}

// The bar starts at 120 and gains 30 per percent, so 7 ends at 120 + 210 = 330.
INSTANTIATE_TEST_SUITE_P(Readings, CpuPanelTest,
                         ::testing::Values(CpuPanelCase{0, "CPU使用率  000  %", 120},
                                           CpuPanelCase{7, "CPU使用率  007  %", 330},
                                           CpuPanelCase{100, "CPU使用率  100  %", 3120}));

// Written without ICU, the percentage shows the digits the locale-aware "000" format gives, in
// locales whose own digits are others too.
TEST(ClockPanelTest, TheCpuDigitsAreThoseOfTheLocaleAwareFormat) {
    for (const char* locale : {"ja_JP", "en_US", "de_DE", "ar_EG", "fa_IR", "hi_IN", "th_TH@numbers=thai"}) {
        for (std::int32_t percent = 0; percent <= 100; ++percent) {
            EXPECT_EQ(CpuUsageText(percent),
                      "CPU使用率  " + FormatNumber(percent, "000", DisplayLocale{locale}) + "  %")
                << locale << " " << percent;
        }
    }
}

}  // namespace
}  // namespace orvane
