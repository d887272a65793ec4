// The clock panel's tick, and the info panel's tick that it shares the memory figures with.
#include "runtime/colour.h"
#include "tests/strip/strip_fixture.h"

namespace orvane {
namespace {

using testing::StripFixture;

class ClockTickTest : public StripFixture {
protected:
    // A tick at hh:mm:ss whose re-roll draws `reroll`.
    void TickAt(int hour, int minute, int second, double reroll = 0.5) {
        SetTime(hour, minute, second);
        random.draws.push_back(reroll);
        strip->TickTime();
    }

    void ExpectClockText(const char* text) {
        EXPECT_EQ(Text("lbl_time"), QString::fromUtf8(text));
        EXPECT_EQ(Text("lbl_time2"), QString::fromUtf8(text));
    }

    void ExpectBarEnd(float x2) {
        EXPECT_EQ(Line(LineId::Time).x2, x2);
        EXPECT_EQ(Line(LineId::Time2).x2, x2);
        EXPECT_EQ(Line(LineId::Time).x1, 120);  // the left ends never move
        EXPECT_EQ(Line(LineId::Time2).x1, 150);
    }
};

TEST_F(ClockTickTest, ThePanelsKeepTheirDesignTextsUntilTheirFirstTicks) {
    Load();
    EXPECT_EQ(Text("lbl_time"), "Orvane version 2.1 Now Loading...");
    EXPECT_EQ(Text("lbl_aki2"), "NowLoading...");
}

TEST_F(ClockTickTest, TheDateLineWithTheWeekdayOfTheLocale) {
    Load();
    TickAt(17, 5, 30);
    ExpectClockText("Date  2009/06/17 水曜日 17:05:30");
    EXPECT_EQ(strip->TimeTimer().Interval(), 1000);

    strip = MakeStrip(DisplayLocale{"en_US"});
    Load();
    TickAt(17, 5, 30);
    ExpectClockText("Date  2009/06/17 Wednesday 5:05:30 PM");
}

// A locale ICU cannot parse once made the first tick dereference a null time format.
TEST_F(ClockTickTest, ALocaleIcuCannotUseShowsThePlainDateLine) {
    strip = MakeStrip(DisplayLocale{"zzzzzzzzzzzz"});
    Load();
    TickAt(17, 5, 30);
    ExpectClockText("Date  2009/06/17 Wednesday 17:05:30");
}

TEST_F(ClockTickTest, TheSecondsBarAndItsShadowEndTogether) {
    Load();
    random.draws = {0.5, 0.5, 0.5};  // second 0 also draws the bar colour
    TickAt(17, 5, 0);
    ExpectBarEnd(120);  // no length; the shadow runs from 150 back to 120
    TickAt(17, 5, 59);
    ExpectBarEnd(static_cast<float>(120 + 59 * (2760.0 / 62)));
    EXPECT_NEAR(Line(LineId::Time).x2, 2746.45, 0.01);
}

TEST_F(ClockTickTest, EveryMinuteStartColoursBothBarsAndOnlyThat) {
    Load();
    TickAt(17, 5, 59);
    EXPECT_EQ(Line(LineId::Time).colour, Rgb(128, 255, 128));  // design colours until the first minute start
    SetTime(17, 6, 0);
    random.draws = {0.0, 0.5, 0.9999, 0.5};  // red, green, blue, then the re-roll
    strip->TickTime();
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(Line(LineId::Time).colour, Rgb(1, 128, 255));
    EXPECT_EQ(Line(LineId::Memo).colour, Rgb(1, 128, 255));
    EXPECT_EQ(Line(LineId::Time2).colour, Rgb(0, 0, 0));
    EXPECT_EQ(Line(LineId::Memo2).colour, Rgb(0, 0, 0));
    ExpectClockText("Date  2009/06/17 水曜日 17:06:00");
    TickAt(17, 6, 1);
    EXPECT_EQ(Line(LineId::Time).colour, Rgb(1, 128, 255));
}

TEST_F(ClockTickTest, TheChimeHoldsTheFirstMinuteWithTheFaceDrawnBeforeIt) {
    Load();
    TickAt(8, 59, 59, 0.0);  // the re-roll picks entry 0, the empty face
    for (int second : {0, 1, 59}) {
        SCOPED_TRACE(second);
        SetTime(9, 0, second);
        strip->TickTime();  // no draws: no colour at 09:00:00 and no re-roll
        ExpectClockText("09時になりました");
        ExpectBarEnd(static_cast<float>(120 + second * (2760.0 / 62)));
    }
    EXPECT_EQ(Line(LineId::Time).colour, Rgb(128, 255, 128));
    random.draws = {0.5, 0.5, 0.5, 0.5};
    SetTime(9, 1, 0);
    strip->TickTime();  // the minute start after the chime takes a colour
    EXPECT_EQ(Line(LineId::Time).colour, Rgb(128, 128, 128));
    EXPECT_TRUE(random.draws.empty());
}

TEST_F(ClockTickTest, AChimeRightAfterStartUpShowsTheStartUpPick) {
    Load(0.9);  // Floor(0.9 x 30) = 27, a face the re-roll never draws
    SetTime(10, 0, 5);
    strip->TickTime();
    ExpectClockText("10時になりました(\u3000´∀｀)σ) ´Д｀)ｲﾔｰﾝ");
    SetTime(10, 0, 6);
    strip->TickTime();
    ExpectClockText("10時になりました(\u3000´∀｀)σ) ´Д｀)ｲﾔｰﾝ");
    EXPECT_EQ(strip->Record().KaomojiIndex, 27);
}

TEST_F(ClockTickTest, MiniSizeShowsTheCompactLineExceptDuringTheChime) {
    Load();
    settings.gMiniSize = 2;  // any value but 0 takes the compact line, though only 1 narrows the strip
    strip->Record().MemStatus.availableBytes = 536870912;
    TickAt(17, 5, 30);
    ExpectClockText("06/17 水 17:05 M:23.1 O:05/25 F: 512M");
    ExpectBarEnd(static_cast<float>(120 + 30 * (2760.0 / 62)));
    SetTime(17, 0, 30);
    strip->TickTime();
    ExpectClockText("17時になりましたヽ(;´Д`)ﾉ");  // entry 8, drawn by the last re-roll
}

TEST_F(ClockTickTest, CpuModeTicksFourTimesASecondWithoutChimeOrColour) {
    Load();
    strip->Record().CpuMode = 1;
    TickAt(17, 0, 0);  // a chime moment, and a minute start: neither applies in CPU mode
    ExpectClockText("CPU使用率  000  %");  // no statistic here: the reading is 0
    ExpectBarEnd(120);
    EXPECT_EQ(strip->TimeTimer().Interval(), 250);
    EXPECT_EQ(Line(LineId::Time).colour, Rgb(128, 255, 128));
    EXPECT_TRUE(random.draws.empty());  // the re-roll still ran
    strip->Record().CpuMode = 0;
    TickAt(17, 5, 30);
    EXPECT_EQ(strip->TimeTimer().Interval(), 1000);
}

class MemoTickTest : public StripFixture {};

TEST_F(MemoTickTest, EveryModeWritesBothLabelsAndTheBarFollowsTheMemoryLoad) {
    Load();
    memory.figures = {25, 8'000'000'000, 123456789};
    clock.SetUtc({2009, 6, 17, 8, 5, 30});
    const struct {
        std::int16_t mode;
        const char* text;
    } cases[] = {
        {0, "Free Memory ： 123456789 Byte(約 117MB)"},
        {3, "旧暦：2009年05月25日 大安 癸巳 皇紀2669年"},
        {4, "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22"},
        {5, "LastTime 06:54:30 GMT 2009/06/17 08:05:30"},
        {9, "LastTime 06:54:30 GMT 2009/06/17 08:05:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        strip->Record().InfoMode = c.mode;
        strip->TickMemo();
        EXPECT_EQ(Text("lbl_aki"), QString::fromUtf8(c.text));
        EXPECT_EQ(Text("lbl_aki2"), QString::fromUtf8(c.text));
        EXPECT_EQ(Line(LineId::Memo).x2, 32 * 25 + 3600);
        EXPECT_EQ(Line(LineId::Memo2).x2, 32 * 25 + 3600);
    }
    for (std::int16_t mode : {1, 2}) {
        strip->Record().InfoMode = mode;
        strip->TickMemo();
        EXPECT_TRUE(Text("lbl_aki").startsWith(mode == 1 ? "MoonAge(1Day) / " : "MoonAge ")) << mode;
        EXPECT_EQ(Text("lbl_aki2"), Text("lbl_aki"));
        EXPECT_NE(strip->Record().MoonAgeValue, 0);
    }
    EXPECT_EQ(strip->Record().MemStatus.availableBytes, 123456789);
}

}  // namespace
}  // namespace orvane
