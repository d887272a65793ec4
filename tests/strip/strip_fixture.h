// A strip window over fakes: a set clock, scripted random draws, a recording window system, no CPU
// statistic, set memory figures and a settings file in a folder of its own.
#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "runtime/date_value.h"
#include "strip/strip_window.h"
#include "tests/platform/fake_window_system.h"
#include "tests/strip/strip_fakes.h"

namespace orvane::testing {

class StripFixture : public ::testing::Test {
protected:
    StripFixture() : cpu(CpuLoadSampler([] { return std::optional<std::string>(); })), system(memory, clock) {
        clock.SetLocal({2009, 6, 17, 17, 5, 30});
        strip = MakeStrip(DisplayLocale{"ja_JP"});
    }

    std::unique_ptr<StripWindow> MakeStrip(DisplayLocale locale) {
        return std::make_unique<StripWindow>(StripServices{clock, random, windows, cpu, system, settings,
                                                           {SettingsFile(), SettingsFile()}, std::move(locale)});
    }

    QString SettingsFile() const { return folder.filePath("c_style.ini"); }

    // Start-up with the first face drawn from `firstPick`; the timers are stopped so that the test
    // alone decides when the panels tick.
    void Load(double firstPick = 0.5) {
        random.draws.push_back(firstPick);
        strip->Load();
        strip->TimeTimer().Stop();
        strip->MemoTimer().Stop();
        windows.log.clear();
    }

    void Show() {
        strip->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get()));
    }

    void SetTime(int hour, int minute, int second) { clock.SetLocal({2009, 6, 17, hour, minute, second}); }

    QWidget* Child(const char* name) const { return strip->findChild<QWidget*>(name); }
    QString Text(const char* name) const { return strip->findChild<StripLabel*>(name)->text(); }
    const StripLine& Line(LineId id) const { return strip->Picture().Line(id); }

    QTemporaryDir folder;
    FakeClock clock;
    ScriptedRandom random;
    FakeWindowSystem windows;
    CpuLoad cpu;
    FakeMemoryProbe memory;
    SystemStatus system;
    SettingsValues settings;
    std::unique_ptr<StripWindow> strip;
};

}  // namespace orvane::testing
