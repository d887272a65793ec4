#include "probes/cpu_load_sampler.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/probes/scripted_text.h"

namespace orvane {
namespace {

struct Reading {
    const char* name;
    std::optional<std::string> text;  // the sample after kBase
    int percent;
};

void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.name; }

class CpuLoadSamplerReadingTest : public testing::TestWithParam<Reading> {};

TEST_P(CpuLoadSamplerReadingTest, SecondSampleMeasuresFromTheFirst) {
    CpuLoadSampler sampler(Script({kBase, GetParam().text}));
    EXPECT_EQ(sampler.Sample(), 0) << "no previous sample to measure from";
    EXPECT_EQ(sampler.Sample(), GetParam().percent);
}

// kBase has busy 1400 and idle 5200 (idle 5000, iowait 200).
INSTANTIATE_TEST_SUITE_P(
    Cases, CpuLoadSamplerReadingTest,
    testing::Values(Reading{"QuarterBusy", kQuarterBusy, 25},
                    Reading{"FullyBusy", "cpu  1060 10 300 5000 200 20 30 40 900 90\n", 100},
                    // iowait may go down (proc(5)): one jiffy less of it on a busy machine is
                    // still a busy machine, not a reset.
                    Reading{"IowaitDownByOneWhileBusy", "cpu  1100 10 300 5000 199 20 30 40 900 90\n", 100},
                    // The total went backwards: counters that were reset.
                    Reading{"TotalBackwards", "cpu  1040 20 320 4000 200 30 40 50 900 90\n", 0},
                    // Busy went down while the total rose: no busy time to show.
                    Reading{"BusyDownTotalUp", "cpu  900 10 300 5250 250 30 40 50 900 90\n", 0},
                    Reading{"Unchanged", kBase, 0}, Reading{"Unreadable", std::nullopt, 0}, Reading{"Empty", "", 0},
                    Reading{"CutMidLine", "cpu  1040 20 320 5250 250 30 40 5", 0},
                    Reading{"TooFewColumns", "cpu  1040 20 320\n", 0},
                    Reading{"NotNumbers", "cpu  1040 twenty 320 5250 250\n", 0},
                    Reading{"NegativeCounter", "cpu  1040 -20 320 5250 250\n", 0},
                    Reading{"OnlyPerCoreLines", "cpu0 1040 20 320 5250 250 30 40 50 900 90\n", 0},
                    Reading{"BusyBeyondSixtyFourBits", "cpu  18446744073709551615 18446744073709551615 0 5250\n", 0},
                    Reading{"TotalBeyondSixtyFourBits", "cpu  18446744073709551615 0 0 5250\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CpuLoadSamplerTest, AFailedReadKeepsTheLastGoodSampleAsBase) {
    CpuLoadSampler sampler(Script({kBase, std::nullopt, "garbage", kQuarterBusy}));
    sampler.Sample();
    sampler.Sample();
    sampler.Sample();
    EXPECT_EQ(sampler.Sample(), 25);
}

TEST(CpuLoadSamplerTest, CountersThatWentBackwardsBecomeTheNewBase) {
    CpuLoadSampler sampler(Script({kBase, "cpu  0 0 0 0\n", "cpu  30 0 0 90\n"}));
    sampler.Sample();
    EXPECT_EQ(sampler.Sample(), 0);
    EXPECT_EQ(sampler.Sample(), 25);
}

TEST(CpuLoadSamplerTest, APartThatWentBackwardsIsStillTheNewBase) {
    // After the iowait dip the next reading measures from the dipped figures.
    CpuLoadSampler sampler(
        Script({kBase, "cpu  1100 10 300 5000 199 20 30 40 900 90\n", "cpu  1100 10 300 5100 199 20 30 40 900 90\n"}));
    sampler.Sample();
    EXPECT_EQ(sampler.Sample(), 100);
    EXPECT_EQ(sampler.Sample(), 0);
}

}  // namespace
}  // namespace orvane
