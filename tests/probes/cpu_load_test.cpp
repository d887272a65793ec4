/*
 * Checks that a load meter on a scripted sampler measures only between Start and Stop. Start takes
 * the base sample, and a reading measures from the sample before it.
 */
#include "probes/cpu_load.h"

#include "tests/probes/scripted_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

TEST(CpuLoadTest, OpeningStartsTheStatisticThatReadingsMeasure) {
    CpuLoad cpu{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    cpu.Start();
    EXPECT_EQ(cpu.CpuLoadPercent(), 25);
    EXPECT_EQ(cpu.CpuLoadPercent(), 0) << "no time passed since the previous reading";
}

TEST(CpuLoadTest, ReadsZeroWhenProcStatCannotBeRead) {
    CpuLoad cpu{CpuLoadSampler(Script({std::nullopt}))};
    cpu.Start();
    EXPECT_EQ(cpu.CpuLoadPercent(), 0);
}

TEST(CpuLoadTest, ANeverOpenedCounterReadsZeroAndClosesQuietly) {
    CpuLoad cpu{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    EXPECT_EQ(cpu.CpuLoadPercent(), 0);
    cpu.Stop();
    EXPECT_EQ(cpu.CpuLoadPercent(), 0);
}

// Start has used up kBase, so a meter that went on measuring after Stop would find kQuarterBusy
// and give 25.
TEST(CpuLoadTest, AClosedCounterReadsZero) {
    CpuLoad cpu{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    cpu.Start();
    cpu.Stop();
    EXPECT_EQ(cpu.CpuLoadPercent(), 0);
}

}  // namespace
}  // namespace orvane
