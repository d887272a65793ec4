#include "strip/tick_timer.h"

#include <QCoreApplication>
#include <QTest>
#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct TargetCase {
    const char* name;
    std::int64_t previous, now;
    int interval;
    std::int64_t next;
};

// With a lead of 5, a start at 10'000 still aims at 10'005, but a start at 10'005 must go on to
// 11'005. Before the epoch the division has to round down: from -1'500 the next target is -1'000 +
// 5 = -995.
TEST(TickTimerTest, EachTickAimsJustPastTheNextMultipleOfTheInterval) {
    const TargetCase cases[] = {
        {"start mid-second", 10'400, 10'400, 1000, 11'005},
        {"start on a boundary", 10'000, 10'000, 1000, 10'005},
        {"start just past the lead", 10'005, 10'005, 1000, 11'005},
        {"fired on time", 11'005, 11'006, 1000, 12'005},
        {"fired a hair early: not the same moment twice", 11'005, 11'003, 1000, 12'005},
        {"fired late within the second: no second skipped", 11'005, 11'700, 1000, 12'005},
        {"fell behind by more than a second", 11'005, 13'400, 1000, 14'005},
        {"quarter seconds", 11'005, 11'010, 250, 11'255},
        {"back from quarter seconds to whole ones", 11'255, 11'260, 1000, 12'005},
        {"before the epoch", -1'500, -1'500, 1000, -995},
        {"clock set back 1 h: aims from now", 3'611'005, 11'006, 1000, 12'005},
        {"clock set back 30 days: aims from now", 2'592'011'005, 11'006, 1000, 12'005},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextTickTarget(c.previous, c.now, c.interval, 5), c.next);
    }
}

TEST(TickTimerTest, TicksComeAfterTheirTargetsAndNeverTwiceInOneStep) {
    TickTimer timer(250);
    std::vector<std::int64_t> fired;
    QObject::connect(&timer, &TickTimer::Tick, [&] {
        // The step the tick is aimed past has gone by: a clock read in the tick shows the new step.
        const std::int64_t step = timer.Target() - kTickLeadMs;
        EXPECT_EQ(step % 250, 0);
        EXPECT_GE(SystemWallClockMs(), step);
        fired.push_back(timer.Target());
        if (fired.size() == 4) timer.Stop();
    });
    timer.Start();
    // The wait runs the event loop, without which no tick would arrive; four ticks need about one
    // second of the ten allowed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.IsActive(); }, 10'000));
    ASSERT_EQ(fired.size(), 4u);
    for (std::size_t i = 1; i < fired.size(); ++i) EXPECT_GT(fired[i], fired[i - 1]);
}

// A timer that fires a hair before its target (the clock reads 2 ms short of it) still aims the
// next tick one step on, not at the same moment again.
TEST(TickTimerTest, ATickThatFiresEarlyIsNotRepeated) {
    std::int64_t now = 10'100;
    TickTimer timer(250, nullptr, [&] { return now; });
    std::vector<std::int64_t> targets;
    QObject::connect(&timer, &TickTimer::Tick, [&] {
        targets.push_back(timer.Target());
        if (targets.size() == 2) timer.Stop();
    });
    timer.Start();
    now = 10'253;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.IsActive(); }, 10'000));
    EXPECT_EQ(targets, (std::vector<std::int64_t>{10'255, 10'505}));
}

// The clock is set back in the first tick; the second must still come at once, not once the old time
// comes round again (1 h) nor never (30 days, past what an int of milliseconds holds).
TEST(TickTimerTest, AClockSetBackKeepsTheTicksComing) {
    for (const std::int64_t back : {std::int64_t{3'600'000}, std::int64_t{30} * 86'400'000}) {
        SCOPED_TRACE(back);
        // This clock moves only when the handler changes it. The first target is 6 ms ahead, and
        // the second, 11'005, comes out only if the clock is read again after the handler has run.
        std::int64_t now = back + 10'999;
        TickTimer timer(1000, nullptr, [&] { return now; });
        std::vector<std::int64_t> targets;
        QObject::connect(&timer, &TickTimer::Tick, [&] {
            targets.push_back(timer.Target());
            if (targets.size() == 1) now = 11'000;
            if (targets.size() == 2) timer.Stop();
        });
        timer.Start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.IsActive(); }, 3'000));
        EXPECT_EQ(targets, (std::vector<std::int64_t>{back + 11'005, 11'005}));
        timer.Stop();
    }
}

TEST(TickTimerTest, ANewIntervalBetweenTicksReAimsTheComingTick) {
    // The clock stands at 50'100, so the next target is 51'000 + 5 for whole seconds and 50'250 +
    // 5 for quarters.
    TickTimer timer(1000, nullptr, [] { return std::int64_t{50'100}; });
    timer.Start();
    EXPECT_EQ(timer.Target(), 51'005);
    timer.SetInterval(250);
    EXPECT_EQ(timer.Target(), 50'255);
    timer.Stop();
}

}  // namespace
}  // namespace orvane
