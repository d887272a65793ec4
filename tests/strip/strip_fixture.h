// A strip over fakes: a set clock, scripted random draws, a recording window system, no CPU
// statistic, set memory figures and a settings file in a folder of its own.
#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "runtime/date_value.h"
#include "runtime/twips.h"
#include "strip/strip.h"
#include "tests/platform/fake_window_system.h"
#include "tests/strip/strip_fakes.h"

namespace orvane::testing {

class StripFixture : public ::testing::Test {
protected:
    StripFixture() : cpu(CpuLoadSampler([] { return std::optional<std::string>(); })) {
        clock.SetLocal({2009, 6, 17, 17, 5, 30});
        strip = MakeStrip(DisplayLocale{"ja_JP"});
    }

    std::unique_ptr<Strip> MakeStrip(DisplayLocale locale, WindowSystem* windowSystem = nullptr) {
        return std::make_unique<Strip>(
            StripServices{clock,
                          random,
                          windowSystem != nullptr ? *windowSystem : windows,
                          cpu,
                          memory,
                          {SettingsFile(), SettingsFile(), {}},
                          std::move(locale),
                          [this](QWidget*, const DialogMessage& m) { messages.push_back(m); }});
    }

    QString SettingsFile() const { return folder.filePath("c_style.ini"); }

    // Start-up with the first face drawn from `firstPick`; the timers are stopped so that the test
    // alone decides when the panels tick.
    void Load(double firstPick = 0.5) {
        random.draws.push_back(firstPick);
        strip->Load();
        strip->ClockTimer().Stop();
        strip->InfoTimer().Stop();
        windows.log.clear();
    }

    void Show() {
        view()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view()));
    }

    void SetTime(int hour, int minute, int second) { clock.SetLocal({2009, 6, 17, hour, minute, second}); }

    // A bar's right end in twips as the frame holds it, and the bar and its shadow both ending at
    // that pixel; the left ends and the rows never move.
    void ExpectClockBarEnd(float twips) const {
        EXPECT_EQ(strip->Frame().clock.barEnd, twips);
        EXPECT_EQ(Line(LineId::kClockBar).x2, TwipsToPixels(twips));
        EXPECT_EQ(Line(LineId::kClockBarShadow).x2, TwipsToPixels(twips));
        EXPECT_EQ(Line(LineId::kClockBar).x1, 8);
        EXPECT_EQ(Line(LineId::kClockBarShadow).x1, 10);
    }
    void ExpectInfoBarEnd(float twips) const {
        EXPECT_EQ(strip->Frame().info.barEnd, twips);
        EXPECT_EQ(Line(LineId::kInfoBar).x2, TwipsToPixels(twips));
        EXPECT_EQ(Line(LineId::kInfoBarShadow).x2, TwipsToPixels(twips));
        EXPECT_EQ(Line(LineId::kInfoBar).x1, 240);
        EXPECT_EQ(Line(LineId::kInfoBarShadow).x1, 242);
        EXPECT_EQ(Line(LineId::kInfoBar).y, 11);
        EXPECT_EQ(Line(LineId::kInfoBarShadow).y, 12);
    }

    StripWindow* view() const { return &strip->Window(); }
    QWidget* Child(const char* name) const { return view()->findChild<QWidget*>(name); }
    QString Text(const char* name) const { return view()->findChild<StripLabel*>(name)->text(); }
    const StripLine& Line(LineId id) const { return view()->Picture().Line(id); }

    QTemporaryDir folder;
    FakeClock clock;
    ScriptedRandom random;
    FakeWindowSystem windows;
    CpuLoad cpu;
    FakeMemoryProbe memory;
    std::vector<DialogMessage> messages;
    std::unique_ptr<Strip> strip;
};

}  // namespace orvane::testing
