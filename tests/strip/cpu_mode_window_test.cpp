// The clock panel's CPU mode on the strip, over a processor load fed from a /proc/stat that the
// test writes.
#include <QFile>
#include <optional>
#include <string>

#include "tests/strip/strip_fixture.h"

namespace orvane {
namespace {

using testing::StripFixture;

// The aggregate line with `busy` jiffies of user time and `idle` of idle time.
std::string ProcStat(std::uint64_t busy, std::uint64_t idle) {
    return "cpu  " + std::to_string(busy) + " 0 0 " + std::to_string(idle) + " 0 0 0 0 0 0\n";
}

class CpuModeTest : public StripFixture {
protected:
    CpuModeTest() {
        cpu = CpuLoad(CpuLoadSampler([this] {
            ++statReads;
            return std::optional<std::string>(procStat);
        }));
    }

    // A tick at hh:mm:ss whose face re-roll draws `reroll`.
    void TickAt(int hour, int minute, int second, double reroll = 0.5) {
        SetTime(hour, minute, second);
        random.draws.push_back(reroll);
        strip->TickClock();
    }

    void DoubleClickClock() { QTest::mouseDClick(view()->windowHandle(), Qt::LeftButton, {}, QPoint(50, 5)); }

    std::string ClockText() {
        EXPECT_EQ(Text("lbl_time2").toStdString(), Text("lbl_time").toStdString());
        return Text("lbl_time").toStdString();
    }

    void WriteSettings(const char* line) {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    }

    std::string procStat = ProcStat(0, 0);
    int statReads = 0;
};

TEST_F(CpuModeTest, ReadingsShowAsThreeDigitsAndMoveBothBars) {
    const struct {
        std::string stat;  // what /proc/stat holds at the tick
        const char* text;
        float x2;
    } cases[] = {
        {ProcStat(7, 93), "CPU使用率  007  %", 330},
        {ProcStat(107, 93), "CPU使用率  100  %", 3120},
        {ProcStat(107, 193), "CPU使用率  000  %", 120},  // no length at 0 %
    };
    WriteSettings("0,0,128,0,4725,3015,1,0,1,0,0\r\n");  // CPU mode from the file
    Load();
    ASSERT_EQ(strip->State().cpuMode, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        procStat = c.stat;
        TickAt(17, 5, 30);
        EXPECT_EQ(ClockText(), c.text);
        ExpectClockBarEnd(c.x2);
        EXPECT_TRUE(random.draws.empty());  // the face is re-rolled
        EXPECT_EQ(strip->ClockTimer().Interval(), 250);
    }
}

TEST_F(CpuModeTest, SwitchedOnDuringTheChimeTheNextTickShowsTheLoad) {
    Load();
    TickAt(16, 59, 59);
    SetTime(17, 0, 10);
    strip->TickClock();
    const std::string chime = ClockText();
    ASSERT_TRUE(chime.starts_with("17時になりました"));
    EXPECT_EQ(strip->ClockTimer().Interval(), 1000);

    Show();
    DoubleClickClock();
    EXPECT_EQ(strip->State().cpuMode, 1);
    EXPECT_EQ(ClockText(), chime);  // nothing changes before the tick
    EXPECT_EQ(strip->ClockTimer().Interval(), 1000);

    procStat = ProcStat(7, 93);
    TickAt(17, 0, 11);
    EXPECT_EQ(ClockText(), "CPU使用率  007  %");
    ExpectClockBarEnd(330);  // not the seconds bar of the chime minute
    EXPECT_EQ(strip->ClockTimer().Interval(), 250);
    TickAt(17, 0, 11);
    EXPECT_EQ(ClockText(), "CPU使用率  000  %");

    // Switched off, still within the chime minute: the chime comes back, at one tick a second.
    DoubleClickClock();
    EXPECT_EQ(strip->State().cpuMode, 0);
    SetTime(17, 0, 12);
    strip->TickClock();
    EXPECT_TRUE(ClockText().starts_with("17時になりました"));
    EXPECT_EQ(strip->ClockTimer().Interval(), 1000);
}

TEST_F(CpuModeTest, SwitchedOffInMiniSizeTheCompactLineReturns) {
    WriteSettings("0,0,128,0,4725,3015,1,0,1,1,0\r\n");  // CPU mode and mini size
    Load();
    Show();
    ASSERT_EQ(view()->width(), 240);
    memory.figures = {50, 8'000'000'000, 536870912};
    strip->TickInfo();
    procStat = ProcStat(100, 0);
    TickAt(17, 5, 30);
    EXPECT_EQ(ClockText(), "CPU使用率  100  %");  // no compact line in CPU mode
    EXPECT_EQ(strip->ClockTimer().Interval(), 250);

    DoubleClickClock();
    EXPECT_EQ(strip->State().cpuMode, 0);
    EXPECT_EQ(ClockText(), "CPU使用率  100  %");
    TickAt(17, 5, 31);
    EXPECT_EQ(ClockText(), "06/17 水 17:05 M:23.1 O:05/25 F: 512M");
    ExpectClockBarEnd(static_cast<float>(120 + 31 * (2760.0 / 62)));
    EXPECT_EQ(strip->ClockTimer().Interval(), 1000);

    // And on again from 0.
    DoubleClickClock();
    EXPECT_EQ(strip->State().cpuMode, 1);
    TickAt(17, 5, 32);
    EXPECT_TRUE(ClockText().starts_with("CPU使用率  "));
    EXPECT_EQ(strip->ClockTimer().Interval(), 250);
}

TEST_F(CpuModeTest, TheCounterIsOpenedAtStartUpAndClosedAtShutDownOnly) {
    EXPECT_EQ(statReads, 0);
    Load();
    EXPECT_EQ(statReads, 1);  // starting the statistic takes its base
    EXPECT_TRUE(cpu.Started());

    // Ticks in both modes, the switch both ways, the other panel and the sizes open and close nothing.
    Show();
    TickAt(17, 5, 30);
    strip->TickInfo();
    EXPECT_EQ(statReads, 1);  // the clock reads no statistic
    DoubleClickClock();
    for (int second = 31; second < 34; ++second) TickAt(17, 5, second);
    EXPECT_EQ(statReads, 4);  // one query per CPU tick
    DoubleClickClock();
    TickAt(17, 5, 34);
    for (const StripWidth width : {StripWidth::kMini, StripWidth::kNormal}) {
        strip->State().width = width;
        strip->Draw();
    }
    QTest::mouseDClick(view()->windowHandle(), Qt::LeftButton, {}, QPoint(300, 5));
    strip->TickInfo();
    EXPECT_EQ(statReads, 4);
    EXPECT_TRUE(cpu.Started());

    strip->ShutDown();
    EXPECT_FALSE(cpu.Started());
    EXPECT_EQ(statReads, 4);
}

}  // namespace
}  // namespace orvane
