/*
 * Follows the CPU counter through opening, reading and closing, with scripted texts in place of
 * the real statistic. Opening takes the base that the next reading is measured against, and a
 * counter that is not open reads 0. The panel's text and bar end for given percentages are checked
 * at the end.
 */
#include "strip/cpu_counter.h"

#include "tests/probes/scripted_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

TEST(CpuCounterTest, OpeningStartsTheStatisticThatReadingsMeasure) {
    CpuLoad cpu{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    OpenCpuCounter(cpu);
    // Opening used up the first text, so this reading spans from kBase to kQuarterBusy.
    EXPECT_EQ(ReadCpuUsage(cpu), 25);
    EXPECT_EQ(ReadCpuUsage(cpu), 0) << "no time passed since the previous reading";
}

TEST(CpuCounterTest, ReadsZeroWhenProcStatCannotBeRead) {
    CpuLoad cpu{CpuLoadSampler(Script({std::nullopt}))};
    OpenCpuCounter(cpu);
    EXPECT_EQ(ReadCpuUsage(cpu), 0);
}

TEST(CpuCounterTest, ANeverOpenedCounterReadsZeroAndClosesQuietly) {
    CpuLoad cpu{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    // The script holds usable texts, so the 0 comes from the missing opening and not from a lack
    // of data.
    EXPECT_EQ(ReadCpuUsage(cpu), 0);
    CloseCpuCounter(cpu);
    EXPECT_EQ(ReadCpuUsage(cpu), 0);
}

TEST(CpuCounterTest, AClosedCounterReadsZero) {
    CpuLoad cpu{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    OpenCpuCounter(cpu);
    CloseCpuCounter(cpu);
    // Without the close, the same script would read 25 here, as in the first test.
    EXPECT_EQ(ReadCpuUsage(cpu), 0);
}

struct CpuPanelCase {
    std::int32_t cpuValue;
    const char* text;
    std::int32_t barEnd;
};

class CpuPanelTest : public testing::TestWithParam<CpuPanelCase> {};

TEST_P(CpuPanelTest, TextAndBarEnd) {
    EXPECT_EQ(CpuUsageText(GetParam().cpuValue, DisplayLocale{"ja_JP"}), GetParam().text);
    EXPECT_EQ(CpuBarEnd(GetParam().cpuValue), GetParam().barEnd);
}

// Each percent adds 30 to the start at 120, so 100 ends at 3120.
INSTANTIATE_TEST_SUITE_P(Readings, CpuPanelTest,
                         testing::Values(CpuPanelCase{0, "CPU使用率  000  %", 120},
                                         CpuPanelCase{7, "CPU使用率  007  %", 330},
                                         CpuPanelCase{100, "CPU使用率  100  %", 3120}));

}  // namespace
}  // namespace orvane
