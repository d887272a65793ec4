// The clock panel's tick, and the info panel's tick that it shares the memory figures with.
#include <string>
#include <vector>

#include "runtime/colour.h"
#include "strip/clock_panel.h"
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
        strip->TickClock();
    }

    void ExpectClockText(const char* text) {
        EXPECT_EQ(Text("lbl_time"), QString::fromUtf8(text));
        EXPECT_EQ(Text("lbl_time2"), QString::fromUtf8(text));
    }

    void ExpectBarEnd(float x2) { ExpectClockBarEnd(x2); }
};

TEST_F(ClockTickTest, ThePanelsKeepTheirDesignTextsUntilTheirFirstTicks) {
    Load();
    EXPECT_EQ(Text("lbl_time"), "Orvane version " ORVANE_SHORT_VERSION " Now Loading...");
    EXPECT_EQ(Text("lbl_aki2"), "NowLoading...");
}

TEST_F(ClockTickTest, TheDateLineWithTheWeekdayOfTheLocale) {
    Load();
    TickAt(17, 5, 30);
    ExpectClockText("Date  2009/06/17 水曜日 17:05:30");
    EXPECT_EQ(strip->ClockTimer().Interval(), 1000);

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
    EXPECT_NEAR(*strip->Frame().clock.barEnd, 2746.45, 0.01);
    EXPECT_EQ(Line(LineId::kClockBar).x2, 183);
}

TEST_F(ClockTickTest, EveryMinuteStartColoursBothBarsAndOnlyThat) {
    Load();
    TickAt(17, 5, 59);
    EXPECT_EQ(Line(LineId::kClockBar).colour, Rgb(128, 255, 128));  // design colours until the first minute start
    SetTime(17, 6, 0);
    random.draws = {0.0, 0.5, 0.9999, 0.5};  // red, green, blue, then the re-roll
    strip->TickClock();
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(Line(LineId::kClockBar).colour, Rgb(1, 128, 255));
    EXPECT_EQ(Line(LineId::kInfoBar).colour, Rgb(1, 128, 255));
    EXPECT_EQ(Line(LineId::kClockBarShadow).colour, Rgb(0, 0, 0));
    EXPECT_EQ(Line(LineId::kInfoBarShadow).colour, Rgb(0, 0, 0));
    ExpectClockText("Date  2009/06/17 水曜日 17:06:00");
    TickAt(17, 6, 1);
    EXPECT_EQ(Line(LineId::kClockBar).colour, Rgb(1, 128, 255));
}

TEST_F(ClockTickTest, TheChimeHoldsTheFirstMinuteWithTheFaceDrawnBeforeIt) {
    Load();
    TickAt(8, 59, 59, 0.0);  // the re-roll picks entry 0, the empty face
    for (int second : {0, 1, 59}) {
        SCOPED_TRACE(second);
        SetTime(9, 0, second);
        strip->TickClock();  // no draws: no colour at 09:00:00 and no re-roll
        ExpectClockText("09時になりました");
        ExpectBarEnd(static_cast<float>(120 + second * (2760.0 / 62)));
    }
    EXPECT_EQ(Line(LineId::kClockBar).colour, Rgb(128, 255, 128));
    random.draws = {0.5, 0.5, 0.5, 0.5};
    SetTime(9, 1, 0);
    strip->TickClock();  // the minute start after the chime takes a colour
    EXPECT_EQ(Line(LineId::kClockBar).colour, Rgb(128, 128, 128));
    EXPECT_TRUE(random.draws.empty());
}

TEST_F(ClockTickTest, AChimeRightAfterStartUpShowsTheStartUpPick) {
    Load(0.9);  // Floor(0.9 x 30) = 27, a face the re-roll never draws
    SetTime(10, 0, 5);
    strip->TickClock();
    ExpectClockText("10時になりました(\u3000´∀｀)σ) ´Д｀)ｲﾔｰﾝ");
    SetTime(10, 0, 6);
    strip->TickClock();
    ExpectClockText("10時になりました(\u3000´∀｀)σ) ´Д｀)ｲﾔｰﾝ");
    EXPECT_EQ(strip->State().faceIndex, 27);
}

TEST_F(ClockTickTest, MiniSizeShowsTheCompactLineExceptDuringTheChime) {
    Load();
    strip->State().options.miniSize = 2;  // any value but 0 takes the compact line, though only 1 narrows the strip
    strip->State().freeBytes = 536870912;
    TickAt(17, 5, 30);
    ExpectClockText("06/17 水 17:05 M:23.1 O:05/25 F: 512M");
    ExpectBarEnd(static_cast<float>(120 + 30 * (2760.0 / 62)));
    SetTime(17, 0, 30);
    strip->TickClock();
    ExpectClockText("17時になりましたヽ(;´Д`)ﾉ");  // entry 8, drawn by the last re-roll
}

TEST_F(ClockTickTest, CpuModeTicksFourTimesASecondWithoutChimeOrColour) {
    Load();
    strip->State().cpuMode = 1;
    TickAt(17, 0, 0);                      // a chime moment, and a minute start: neither applies in CPU mode
    ExpectClockText("CPU使用率  000  %");  // no statistic here: the reading is 0
    ExpectBarEnd(120);
    EXPECT_EQ(strip->ClockTimer().Interval(), 250);
    EXPECT_EQ(Line(LineId::kClockBar).colour, Rgb(128, 255, 128));
    EXPECT_TRUE(random.draws.empty());  // the re-roll still ran
    strip->State().cpuMode = 0;
    TickAt(17, 5, 30);
    EXPECT_EQ(strip->ClockTimer().Interval(), 1000);
}

// The warnings the strip logs while a test runs.
class WarningLog {
public:
    WarningLog() : previous_(qInstallMessageHandler(&WarningLog::Take)) { Lines().clear(); }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }

private:
    static void Take(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) Lines().push_back(message.toStdString());
    }
    QtMessageHandler previous_;
};

// A tick that throws ends nothing: the panel keeps its last text and bar, and the failure is logged
// once however many ticks fail, and once more only after a good tick.
TEST_F(ClockTickTest, AFailingTickKeepsTheLastTextsAndIsLoggedOnce) {
    Load();
    strip->State().infoMode = 3;
    memory.figures = {25, 8'000'000'000, 123456789};
    TickAt(17, 5, 30);
    strip->TickInfo();
    const QString clockText = Text("lbl_time");
    const QString infoText = Text("lbl_aki");
    WarningLog warnings;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        clock.fails = true;
        for (int tick = 0; tick < 3; ++tick) {
            strip->TickClock();
            strip->TickInfo();
        }
        EXPECT_EQ(Text("lbl_time"), clockText);
        EXPECT_EQ(Text("lbl_time2"), clockText);
        EXPECT_EQ(Text("lbl_aki"), infoText);
        ExpectBarEnd(SecondsBarEnd(30));
        EXPECT_EQ(warnings.Lines().size(), 2u * round);  // one for each panel
        clock.fails = false;
        TickAt(17, 5, 30);
        strip->TickInfo();
    }
    ASSERT_EQ(warnings.Lines().size(), 4u);
    EXPECT_NE(warnings.Lines()[0].find("no local time"), std::string::npos);
}

// Unmapped, the strip sleeps: no timer runs. Mapped again, both panels show the present at once and
// the timers run on.
TEST_F(ClockTickTest, AnUnseenStripSleepsAndShowsThePresentWhenSeenAgain) {
    Load();
    strip->ClockTimer().Start();
    strip->InfoTimer().Start();
    strip->InfoTimer().SetInterval(1000);  // a double-click's interval survives the sleep
    emit view()->SeenChanged(false);
    EXPECT_FALSE(strip->ClockTimer().IsActive());
    EXPECT_FALSE(strip->InfoTimer().IsActive());

    SetTime(17, 6, 10);
    memory.figures = {75, 8'000'000'000, 123456789};
    random.draws.push_back(0.5);  // the re-roll of the tick at waking
    emit view()->SeenChanged(true);
    EXPECT_TRUE(random.draws.empty());
    ExpectClockText("Date  2009/06/17 水曜日 17:06:10");
    EXPECT_EQ(Text("lbl_aki"), QString::fromUtf8("Free Memory ： 123456789 Byte(約 117MB)"));
    ExpectInfoBarEnd(32 * 75 + 3600);
    EXPECT_TRUE(strip->ClockTimer().IsActive());
    EXPECT_TRUE(strip->InfoTimer().IsActive());
    EXPECT_EQ(strip->InfoTimer().Interval(), 1000);
    strip->ClockTimer().Stop();
    strip->InfoTimer().Stop();
}

// The first mapping, at start-up, wakes nothing: the panels wait for their first ticks.
TEST_F(ClockTickTest, TheFirstShowTicksNothing) {
    Load();
    emit view()->SeenChanged(true);
    EXPECT_EQ(Text("lbl_time"), "Orvane version " ORVANE_SHORT_VERSION " Now Loading...");
    EXPECT_EQ(Text("lbl_aki"), "NowLoading...");
    strip->ShutDown();
    emit view()->SeenChanged(false);
    emit view()->SeenChanged(true);  // after shut-down nothing ticks either
    EXPECT_FALSE(strip->ClockTimer().IsActive());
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
        {0, "Free Memory ： 123456789 Byte(約 117MB)"},        {3, "旧暦：2009年05月25日 大安 癸巳 皇紀2669年"},
        {4, "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22"}, {5, "LastTime 06:54:30 GMT 2009/06/17 08:05:30"},
        {9, "LastTime 06:54:30 GMT 2009/06/17 08:05:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        strip->State().infoMode = c.mode;
        strip->TickInfo();
        EXPECT_EQ(Text("lbl_aki"), QString::fromUtf8(c.text));
        EXPECT_EQ(Text("lbl_aki2"), QString::fromUtf8(c.text));
        ExpectInfoBarEnd(32 * 25 + 3600);
    }
    for (std::int16_t mode : {1, 2}) {
        strip->State().infoMode = mode;
        strip->TickInfo();
        EXPECT_TRUE(Text("lbl_aki").startsWith(mode == 1 ? "MoonAge(1Day) / " : "MoonAge ")) << mode;
        EXPECT_EQ(Text("lbl_aki2"), Text("lbl_aki"));
    }
    EXPECT_EQ(strip->State().freeBytes, 123456789);
}

}  // namespace
}  // namespace orvane
