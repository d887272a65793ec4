#include "platform/system_status.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/strip/strip_fakes.h"

namespace orvane {
namespace {

class SystemStatusTest : public ::testing::Test {
protected:
    testing::FakeMemoryProbe memory;
    testing::FakeUtcClock utc;
    SystemStatus system{memory, utc};
};

TEST_F(SystemStatusTest, MemoryStatusCarriesTheProbesFiguresInFull) {
    constexpr std::int64_t kGiB = 1024LL * 1024 * 1024;
    for (const MemoryFigures figures : {MemoryFigures{0, 16 * kGiB, 16 * kGiB}, MemoryFigures{100, 16 * kGiB, 0},
                                        MemoryFigures{37, 64 * kGiB, 40 * kGiB}, MemoryFigures{0, 0, -1}}) {
        memory.figures = figures;
        const MemoryStatus status = system.ReadMemoryStatus();
        EXPECT_EQ(status.loadPercent, figures.loadPercent);
        EXPECT_EQ(status.availableBytes, figures.availableBytes);
    }
}

TEST_F(SystemStatusTest, TheUtcTimeIsTheMomentInCivilFieldsCutToTheSecond) {
    using namespace std::chrono;
    struct Case {
        system_clock::time_point moment;
        CivilDateTime expected;
    };
    for (const Case c : {
             Case{sys_days{year{2009} / June / 17} + 1h + 20min + 30s + 250ms, {2009, 6, 17, 1, 20, 30}},
             Case{sys_days{year{2000} / February / 29} + 23h + 59min + 59s + 999ms + 999us, {2000, 2, 29, 23, 59, 59}},
             Case{sys_days{year{2010} / January / 10}, {2010, 1, 10, 0, 0, 0}},
             Case{sys_days{year{1969} / December / 31} + 23h + 59min + 59s + 500ms, {1969, 12, 31, 23, 59, 59}},
         }) {
        utc.now = c.moment;
        EXPECT_EQ(system.UtcNow(), c.expected) << c.expected.year << "-" << c.expected.month << "-" << c.expected.day;
    }
}

}  // namespace
}  // namespace orvane
