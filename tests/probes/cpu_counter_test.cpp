/*
 * Opens, reads and closes a CPU counter against a registry whose sampler reads scripted texts, so
 * that each percentage is known beforehand. Opening takes the base sample and leaves three keys in
 * the counter, a reading measures from the sample before it, and closing gives the keys back. The
 * last cases check a reading's text and bar.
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
    DynDataRegistry registry{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    CpuCounter counter;
    OpenCpuCounter(counter, registry);

    EXPECT_NE(counter.hStartSrv, 0);
    EXPECT_NE(counter.hStartStat, 0);
    EXPECT_NE(counter.hStatData, 0);
    // The first query only learnt the size; had the second not read with it, nothing would have started.
    EXPECT_EQ(counter.RegDataSize, 4u);
    // Opening used up kBase, so this reading sets kQuarterBusy against it: 100 busy out of 400
    // passed is 25.
    EXPECT_EQ(ReadCpuUsage(counter, registry), 25);
    EXPECT_EQ(ReadCpuUsage(counter, registry), 0) << "no time passed since the previous reading";
}

TEST(CpuCounterTest, ReadsZeroWhenProcStatCannotBeRead) {
    DynDataRegistry registry{CpuLoadSampler(Script({std::nullopt}))};
    CpuCounter counter;
    OpenCpuCounter(counter, registry);
    EXPECT_EQ(ReadCpuUsage(counter, registry), 0);
}

TEST(CpuCounterTest, ANeverOpenedCounterReadsZeroAndClosesQuietly) {
    DynDataRegistry registry{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    CpuCounter counter;
    EXPECT_EQ(ReadCpuUsage(counter, registry), 0);
    CloseCpuCounter(counter, registry);
}

TEST(CpuCounterTest, ClosingReleasesAllThreeKeys) {
    DynDataRegistry registry{CpuLoadSampler(Script({kBase, kQuarterBusy}))};
    CpuCounter counter;
    OpenCpuCounter(counter, registry);
    CloseCpuCounter(counter, registry);
    // Closing a key a second time must fail, which shows that the first close released it.
    for (HKEY key : {counter.hStartSrv, counter.hStartStat, counter.hStatData}) {
        EXPECT_EQ(registry.RegCloseKey(key), ERROR_INVALID_HANDLE) << "key " << key << " was still open";
    }
    EXPECT_EQ(ReadCpuUsage(counter, registry), 0);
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

// The text pads the value to three digits. The bar end starts at 120 and grows by 30 for each
// percent, so 7 gives 120 + 210 = 330.
INSTANTIATE_TEST_SUITE_P(Readings, CpuPanelTest,
                         testing::Values(CpuPanelCase{0, "CPU使用率  000  %", 120},
                                         CpuPanelCase{7, "CPU使用率  007  %", 330},
                                         CpuPanelCase{100, "CPU使用率  100  %", 3120}));

}  // namespace
}  // namespace orvane
