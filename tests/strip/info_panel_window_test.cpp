// The info panel on the strip: each mode's text on the panel and its shadow, the memory bar, the
// double-click cycle with the intervals of Tmr_memo, and the memory figure the compact line uses.
#include <QFile>
#include <regex>
#include <string>
#include <vector>

#include "tests/strip/strip_fixture.h"

namespace orvane {
namespace {

using testing::StripFixture;

struct Moment {
    int year, month, day, hour, minute, second;
};

class InfoPanelTest : public StripFixture {
protected:
    void SetLocal(const Moment& m) { clock.SetLocal({m.year, m.month, m.day, m.hour, m.minute, m.second}); }

    void SetUtc(const Moment& m) { clock.SetUtc({m.year, m.month, m.day, m.hour, m.minute, m.second}); }

    void WriteSettings(const char* line) {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    }

    void DoubleClickInfoPanel() { QTest::mouseDClick(view()->windowHandle(), Qt::LeftButton, {}, QPoint(300, 5)); }

    // The panel's text, which its shadow must carry unchanged.
    std::string InfoText() {
        EXPECT_EQ(Text("lbl_aki2").toStdString(), Text("lbl_aki").toStdString());
        return Text("lbl_aki").toStdString();
    }
};

struct ModeTextCase {
    std::int16_t mode;
    Moment local;
    Moment utc;
    std::int64_t freeBytes;
    const char* text;
};

TEST_F(InfoPanelTest, EachModeWritesItsTextOnThePanelAndItsShadow) {
    const Moment june17 = {2009, 6, 17, 17, 5, 30};
    const Moment june17Utc = {2009, 6, 17, 8, 5, 30};
    const ModeTextCase cases[] = {
        {0, june17, june17Utc, -1, "Free Memory ：-1 Byte(約-1MB)"},
        // More than 32 bits of free memory reach the panel whole.
        {0, june17, june17Utc, 5368709120, "Free Memory ： 5368709120 Byte(約 5120MB)"},
        {0, june17, june17Utc, 1048575, "Free Memory ： 1048575 Byte(約 0MB)"},
        {1, june17, june17Utc, 0, "MoonAge(1Day) / 24 "},  // no name for 24, the blank stays
        {1, {2009, 7, 7, 12, 0, 0}, june17Utc, 0, "MoonAge(1Day) / 15 満月"},
        {3, {2010, 1, 10, 12, 0, 0}, june17Utc, 0, "旧暦：2009年11月26日 赤口 庚申 皇紀2670年"},
        {4, {2010, 1, 10, 12, 0, 0}, june17Utc, 0, "旧暦：11月26日 赤口 月：24.12 輝：27.74 相：23"},
        {5, {2009, 6, 17, 10, 20, 30}, {2009, 6, 17, 1, 20, 30}, 0, "LastTime 13:39:30 GMT 2009/06/17 01:20:30"},
        {5, {2009, 6, 17, 0, 0, 0}, {2009, 6, 16, 15, 0, 0}, 0, "LastTime 00:00:00 GMT 2009/06/16 15:00:00"},
        {5, {2009, 6, 17, 23, 59, 59}, {2009, 6, 17, 14, 59, 59}, 0, "LastTime 00:00:01 GMT 2009/06/17 14:59:59"},
        {5, {2009, 6, 17, 0, 0, 1}, {2009, 6, 16, 15, 0, 1}, 0, "LastTime 23:59:59 GMT 2009/06/16 15:00:01"},
        // The UTC part comes from the system time alone, never from the local clock.
        {-1, {2009, 6, 17, 10, 20, 30}, {2010, 1, 2, 3, 4, 5}, 0, "LastTime 13:39:30 GMT 2010/01/02 03:04:05"},
    };
    Load();
    // One strip for all: each tick converts its own moment afresh.
    for (const ModeTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        strip->State().infoMode = c.mode;
        SetLocal(c.local);
        SetUtc(c.utc);
        memory.figures = {50, 8'000'000'000, c.freeBytes};
        strip->TickInfo();
        EXPECT_EQ(InfoText(), c.text);
    }
}

TEST_F(InfoPanelTest, TheMeanMoonAgeWithThirteenDecimalsAndItsName) {
    Load();
    strip->State().infoMode = 2;
    SetLocal({2009, 6, 17, 17, 0, 0});  // five hours earlier is Julian date 2455000.0
    strip->TickInfo();
    const std::string text = InfoText();
    EXPECT_TRUE(std::regex_match(text, std::regex("MoonAge 23\\.959\\d{10} 二十三夜"))) << text;

    // Each mode makes its text afresh: nothing of one is left in the other.
    strip->State().infoMode = 1;
    strip->TickInfo();
    EXPECT_EQ(InfoText(), "MoonAge(1Day) / 24 ");
    strip->State().infoMode = 2;
    strip->TickInfo();
    EXPECT_EQ(InfoText(), text);
}

TEST_F(InfoPanelTest, TheMemoryBarAndItsShadowEndAtTheLoad) {
    const struct {
        std::int64_t load;
        float x2;
    } cases[] = {{0, 3600}, {100, 6800}, {0, 3600}};
    Load();
    for (std::int16_t mode : {0, 3, 5}) {
        strip->State().infoMode = mode;
        for (const auto& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " load " + std::to_string(c.load));
            memory.figures = {c.load, 8'000'000'000, 123456789};
            strip->TickInfo();
            // At load 0 the bar has no length and its shadow runs from 3630 back to 3600.
            ExpectInfoBarEnd(c.x2);
        }
    }
}

// What each mode's text begins with, on 2009-06-17.
std::string ModePrefix(std::int16_t mode) {
    switch (mode) {
        case 0: return "Free Memory ：";
        case 1: return "MoonAge(1Day) / ";
        case 2: return "MoonAge 23.";
        case 3: return "旧暦：2009年05月25日";
        case 4: return "旧暦：05月25日 大安 月：";
        default: return "LastTime ";
    }
}

struct CycleCase {
    const char* settingsLine;  // nullptr: no settings file
    std::int16_t startMode;
    std::vector<std::int16_t> modes;  // after each double-click
    std::vector<int> intervals;
};

TEST_F(InfoPanelTest, DoubleClicksStepTheModesAndSetTheTickInterval) {
    const CycleCase cases[] = {
        {nullptr, 0, {1, 2, 3, 4, 5, 0, 1}, {1000, 1000, 1000, 1000, 1000, 250, 1000}},
        {"0,0,128,9,4725,3015,0,0,1,0,0\r\n", 9, {0, 1, 2, 3, 4, 5, 0}, {250, 1000, 1000, 1000, 1000, 1000, 250}},
        {"0,0,128,-1,4725,3015,0,0,1,0,0\r\n", -1, {0, 1}, {250, 1000}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.startMode);
        strip = MakeStrip(DisplayLocale{"ja_JP"});
        QFile::remove(SettingsFile());
        if (c.settingsLine != nullptr) WriteSettings(c.settingsLine);
        Load();
        Show();
        ASSERT_EQ(strip->State().infoMode, c.startMode);
        // Start-up leaves the first 500 ms interval, and ticks do not change it.
        for (int tick = 0; tick < 2; ++tick) {
            strip->TickInfo();
            EXPECT_TRUE(InfoText().starts_with(ModePrefix(c.startMode))) << InfoText();
            EXPECT_EQ(strip->InfoTimer().Interval(), 500);
        }
        for (std::size_t click = 0; click < c.modes.size(); ++click) {
            SCOPED_TRACE(click);
            const std::string before = InfoText();
            DoubleClickInfoPanel();
            EXPECT_EQ(strip->State().infoMode, c.modes[click]);
            EXPECT_EQ(strip->InfoTimer().Interval(), c.intervals[click]);
            EXPECT_EQ(InfoText(), before);  // the text waits for the next tick
            strip->TickInfo();
            EXPECT_TRUE(InfoText().starts_with(ModePrefix(c.modes[click]))) << InfoText();
            EXPECT_EQ(strip->InfoTimer().Interval(), c.intervals[click]);
        }
        view()->close();
    }
}

TEST_F(InfoPanelTest, TheCompactLineShowsTheFreeMemoryOfTheLastInfoTick) {
    const struct {
        std::int64_t freeBytes;
        const char* line;
    } cases[] = {
        {536870912, "06/17 水 17:05 M:23.1 O:05/25 F: 512M"},
        {1048575, "06/17 水 17:05 M:23.1 O:05/25 F: 0M"},  // below one mebibyte: the blank and 0
        {5368709120, "06/17 水 17:05 M:23.1 O:05/25 F: 5120M"},
    };
    WriteSettings("0,0,128,0,4725,3015,0,0,1,1,0\r\n");  // mini size
    Load();
    ASSERT_EQ(strip->State().options.miniSize, 1);
    strip->State().infoMode = 3;  // the probe runs in every mode, not only in the free-memory one
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        memory.figures = {50, 8'000'000'000, c.freeBytes};
        strip->TickInfo();
        memory.figures = {50, 8'000'000'000, 999'999'999};  // the clock tick must not probe for itself
        random.draws.push_back(0.5);
        strip->TickClock();
        EXPECT_EQ(Text("lbl_time").toStdString(), c.line);
        EXPECT_EQ(Text("lbl_time2").toStdString(), c.line);
    }
}

}  // namespace
}  // namespace orvane
