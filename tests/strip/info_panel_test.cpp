/*
 * Checks the info panel's logic without a window: the mode cycle, the free-memory and time-left
 * texts, the memory bar and the tick that joins them. A fake clock holds local time and UTC
 * separately, and a fake probe supplies the memory figures. The tick is compared with the text and
 * bar helpers, whose own results are pinned by the tests before it.
 */
#include "strip/info_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/date_value.h"
#include "tests/strip/strip_fakes.h"

namespace orvane {
namespace {

TEST(NextInfoModeTest, StepsThroughSixModesAndBackToFreeMemory) {
    struct Step {
        std::int16_t before, after;
        int intervalMs;
    };
    // Mode 5 wraps to 0, and so do values outside the cycle such as 9 and -1, which a plain
    // increment would turn into 10 and 0. The interval belongs to the mode being entered: 250 ms
    // for mode 0, 1000 ms for the others.
    for (const Step step : {Step{0, 1, 1000}, Step{1, 2, 1000}, Step{2, 3, 1000}, Step{3, 4, 1000}, Step{4, 5, 1000},
                            Step{5, 0, 250}, Step{9, 0, 250}, Step{-1, 0, 250}}) {
        const InfoModeStep next = NextInfoMode(step.before);
        EXPECT_EQ(next.infoMode, step.after) << "from " << step.before;
        EXPECT_EQ(next.intervalMs, step.intervalMs) << "from " << step.before;
    }
}

TEST(FreeMemoryTextTest, BytesAndWholeMebibytes) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // Mebibytes are cut, not rounded: 123456789 / 1048576 is about 117.7 and shows 117, and one
    // byte short of a mebibyte shows 0. For -1 both figures read -1, and the minus sign takes the
    // place of the blank before the number.
    for (const Case c :
         {Case{123456789, "Free Memory ： 123456789 Byte(約 117MB)"}, Case{-1, "Free Memory ：-1 Byte(約-1MB)"},
          Case{0, "Free Memory ： 0 Byte(約 0MB)"}, Case{1048575, "Free Memory ： 1048575 Byte(約 0MB)"},
          // Past 32 bits: the true figure, not -1 or a wrapped number.
          Case{5368709120, "Free Memory ： 5368709120 Byte(約 5120MB)"}}) {
        EXPECT_EQ(FreeMemoryText(c.bytes), c.text);
    }
}

TEST(MemoryBarEndTest, GrowsThirtyTwoTwipsPerPercent) {
    EXPECT_EQ(MemoryBarEnd(0), 3600);
    EXPECT_EQ(MemoryBarEnd(100), 6800);
}

class LastTimeTextTest : public ::testing::Test {
protected:
    // UTC is set once here while TextAt moves only the local time, so the GMT part must stay the
    // same whatever local time a test picks.
    LastTimeTextTest() { clock.SetUtc({2009, 6, 17, 1, 20, 30}); }
    std::string TextAt(int hour, int minute, int second, const char* locale = "ja_JP") {
        clock.SetLocal({2009, 6, 17, hour, minute, second});
        return LastTimeText(clock, DisplayLocale{locale});
    }

    testing::FakeClock clock;
};

TEST_F(LastTimeTextTest, TimeLeftUntilMidnightAndTheUtcMoment) {
    EXPECT_EQ(TextAt(10, 20, 30), "LastTime 13:39:30 GMT 2009/06/17 01:20:30");
}

TEST_F(LastTimeTextTest, TimeLeftAroundMidnight) {
    struct Case {
        int hour, minute, second;
        const char* left;
    };
    // The time left is 24:00:00 minus the local time, except that midnight itself shows 00:00:00
    // and not 24:00:00. One second later it is 23:59:59.
    for (const Case c : {Case{0, 0, 0, "00:00:00"}, Case{23, 59, 59, "00:00:01"}, Case{0, 0, 1, "23:59:59"},
                         Case{10, 20, 0, "13:40:00"}}) {
        EXPECT_EQ(TextAt(c.hour, c.minute, c.second), std::string("LastTime ") + c.left + " GMT 2009/06/17 01:20:30")
            << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST_F(LastTimeTextTest, OnlyTheTimeLeftFollowsTheLocalesSeparator) {
    struct Case {
        const char* locale;
        const char* text;
    };
    // Finnish writes times with dots, which reach the time left only; the GMT part keeps its
    // colons.
    for (const Case c : {Case{"fi_FI", "LastTime 13.39.30 GMT 2009/06/17 01:20:30"},
                         Case{"de_DE", "LastTime 13:39:30 GMT 2009/06/17 01:20:30"},
                         Case{"en_US", "LastTime 13:39:30 GMT 2009/06/17 01:20:30"}}) {
        EXPECT_EQ(TextAt(10, 20, 30, c.locale), c.text) << c.locale;
    }
}

// A tick reads the memory in every mode, keeps the free bytes for the compact clock line, and hands
// the whole 64-bit figures on.
TEST(TickInfoPanelTest, ReadsTheMemoryInEveryModeAndKeepsTheFreeBytes) {
    testing::FakeClock clock;
    clock.SetLocal({2009, 6, 17, 17, 5, 30});
    testing::FakeMemoryProbe memory;
    // One state serves all the ticks. Successive figures differ in free bytes, so a tick that
    // failed to store them would leave the previous value and be caught.
    StripState state;
    constexpr std::int64_t kGiB = 1024LL * 1024 * 1024;
    for (std::int16_t mode : {0, 3, 5}) {
        for (const MemoryFigures figures : {MemoryFigures{0, 16 * kGiB, 16 * kGiB}, MemoryFigures{100, 16 * kGiB, 0},
                                            MemoryFigures{37, 64 * kGiB, 40 * kGiB}}) {
            state.infoMode = mode;
            memory.figures = figures;
            const PanelFrame frame = TickInfoPanel(state, clock, memory, DisplayLocale{"ja_JP"});
            EXPECT_EQ(state.freeBytes, figures.availableBytes);
            // The bar follows the load percentage, not the byte counts: 37 ends at 3600 + 37 * 32
            // = 4784.
            EXPECT_EQ(frame.barEnd, MemoryBarEnd(figures.loadPercent));
            if (mode == 0) {
                EXPECT_EQ(frame.text, FreeMemoryText(figures.availableBytes));
            }
        }
    }
}

}  // namespace
}  // namespace orvane
