#include "probes/cpu_load_sampler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

// A /proc/stat that gives the texts in turn.
ReadText Script(std::vector<std::optional<std::string>> texts) {
    return [texts = std::move(texts), next = std::size_t{0}]() mutable { return texts.at(next++); };
}

// user nice system idle iowait irq softirq steal guest guest_nice
const std::string kFirst = "cpu  1000 10 300 5000 200 20 30 40 900 90\ncpu0 1000 10 300 5000 200 20 30 40 900 90\n";
// busy +100 (user 40, nice 10, system 20, irq 10, softirq 10, steal 10), idle +300 (idle 250, iowait 50);
// the guest columns jump by far more and must not count, being part of user and nice already.
const std::string kQuarterBusy = "cpu  1040 20 320 5250 250 30 40 50 9000 900\n";

TEST(CpuLoadSamplerTest, MeasuresTheBusyShareSinceThePreviousSample) {
    CpuLoadSampler sampler(Script({kFirst, kQuarterBusy}));
    EXPECT_EQ(sampler.Sample(), 0) << "no previous sample to measure from";
    EXPECT_EQ(sampler.Sample(), 25);
}

TEST(CpuLoadSamplerTest, FullyBusyReadsHundred) {
    CpuLoadSampler sampler(Script({"cpu  10 0 0 50\n", "cpu  70 0 0 50\n"}));
    sampler.Sample();
    EXPECT_EQ(sampler.Sample(), 100);
}

struct BadSample {
    const char* name;
    std::optional<std::string> text;
};

class CpuLoadSamplerBadSampleTest : public testing::TestWithParam<BadSample> {};

TEST_P(CpuLoadSamplerBadSampleTest, ReadsZero) {
    CpuLoadSampler sampler(Script({kFirst, GetParam().text}));
    sampler.Sample();
    EXPECT_EQ(sampler.Sample(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CpuLoadSamplerBadSampleTest,
    testing::Values(BadSample{"Unreadable", std::nullopt},
                    BadSample{"Empty", ""},
                    BadSample{"BusyBackwards", "cpu  900 10 300 5250 250 30 40 50 900 90\n"},
                    BadSample{"IdleBackwards", "cpu  1040 20 320 4000 200 30 40 50 900 90\n"},
                    BadSample{"Unchanged", kFirst},
                    BadSample{"CutMidLine", "cpu  1040 20 320 5250 250 30 40 5"},
                    BadSample{"TooFewColumns", "cpu  1040 20 320\n"},
                    BadSample{"NotNumbers", "cpu  1040 twenty 320 5250 250\n"},
                    BadSample{"NegativeCounter", "cpu  1040 -20 320 5250 250\n"},
                    BadSample{"OnlyPerCoreLines", "cpu0 1040 20 320 5250 250 30 40 50 900 90\n"},
                    BadSample{"SumBeyondSixtyFourBits", "cpu  18446744073709551615 18446744073709551615 0 5250\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CpuLoadSamplerTest, AFailedReadKeepsTheLastGoodSampleAsBase) {
    CpuLoadSampler sampler(Script({kFirst, std::nullopt, "garbage", kQuarterBusy}));
    sampler.Sample();
    sampler.Sample();
    sampler.Sample();
    EXPECT_EQ(sampler.Sample(), 25);
}

TEST(CpuLoadSamplerTest, CountersThatWentBackwardsBecomeTheNewBase) {
    // After a counter reset the next reading is measured from the reset values.
    CpuLoadSampler sampler(Script({kFirst, "cpu  0 0 0 0\n", "cpu  30 0 0 90\n"}));
    sampler.Sample();
    EXPECT_EQ(sampler.Sample(), 0);
    EXPECT_EQ(sampler.Sample(), 25);
}

}  // namespace
}  // namespace orvane
