/*
 * Checks that the system status passes on what its memory probe and clock report, without loss.
 * Each test changes a fake and then reads through the one SystemStatus built on it.
 */
#include "platform/system_status.h"

#include <gtest/gtest.h>

#include "tests/strip/strip_fakes.h"

namespace orvane {
namespace {

class SystemStatusTest : public ::testing::Test {
protected:
    testing::FakeMemoryProbe memory;
    testing::FakeClock clock;
    // Declared after the fakes it is built from, since members are constructed in order of
    // declaration.
    SystemStatus system{memory, clock};
};

TEST_F(SystemStatusTest, MemoryStatusCarriesTheProbesFiguresInFull) {
    // The LL keeps the products in 64 bits: 16 GiB cut to 32 bits would be 0.
    constexpr std::int64_t kGiB = 1024LL * 1024 * 1024;
    for (const MemoryFigures figures : {MemoryFigures{0, 16 * kGiB, 16 * kGiB}, MemoryFigures{100, 16 * kGiB, 0},
                                        MemoryFigures{37, 64 * kGiB, 40 * kGiB}, MemoryFigures{0, 0, -1}}) {
        memory.figures = figures;
        const MemoryStatus status = system.ReadMemoryStatus();
        EXPECT_EQ(status.loadPercent, figures.loadPercent);
        EXPECT_EQ(status.availableBytes, figures.availableBytes);
    }
}

// The seconds of the clock over the whole range the calendar covers, and before 1970.
TEST_F(SystemStatusTest, TheUtcTimeIsTheClocksSecondInCivilFields) {
    // The last second of 1969 is -1 in Unix time, and 2262-04-12 lies just past what 64-bit
    // nanoseconds since 1970 can hold.
    for (const CivilDateTime moment : {CivilDateTime{2009, 6, 17, 1, 20, 30}, CivilDateTime{2000, 2, 29, 23, 59, 59},
                                       CivilDateTime{1969, 12, 31, 23, 59, 59}, CivilDateTime{1700, 1, 1, 0, 0, 0},
                                       CivilDateTime{2262, 4, 12, 0, 0, 0}, CivilDateTime{2300, 12, 31, 23, 59, 59}}) {
        clock.SetUtc(moment);
        EXPECT_EQ(system.UtcNow(), moment) << moment.year << "-" << moment.month << "-" << moment.day;
    }
}

}  // namespace
}  // namespace orvane
