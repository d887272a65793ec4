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
        MEMORYSTATUS status;
        status.dwAvailPageFile = 12345;
        system.GlobalMemoryStatus(&status);
        EXPECT_EQ(status.dwLength, static_cast<std::int64_t>(sizeof(MEMORYSTATUS)));
        EXPECT_EQ(status.dwMemoryLoad, figures.loadPercent);
        EXPECT_EQ(status.dwTotalPhys, figures.totalBytes);
        EXPECT_EQ(status.dwAvailPhys, figures.availableBytes);
        EXPECT_EQ(status.dwAvailPageFile, 0) << "the whole record is filled afresh";
    }
}

TEST_F(SystemStatusTest, SystemTimeIsTheUtcMomentInFields) {
    using namespace std::chrono;
    struct Case {
        system_clock::time_point moment;
        SYSTEMTIME expected;
    };
    for (const Case c : {
             Case{sys_days{year{2009} / June / 17} + 1h + 20min + 30s + 250ms, {2009, 6, 3, 17, 1, 20, 30, 250}},
             Case{sys_days{year{2000} / February / 29} + 23h + 59min + 59s + 999ms + 999us,
                  {2000, 2, 2, 29, 23, 59, 59, 999}},
             Case{sys_days{year{2010} / January / 10}, {2010, 1, 0, 10, 0, 0, 0, 0}},
             Case{sys_days{year{1969} / December / 31} + 23h + 59min + 59s + 500ms, {1969, 12, 3, 31, 23, 59, 59, 500}},
         }) {
        utc.now = c.moment;
        SYSTEMTIME time;
        system.GetSystemTime(&time);
        const SYSTEMTIME& e = c.expected;
        EXPECT_EQ(time.wYear, e.wYear);
        EXPECT_EQ(time.wMonth, e.wMonth);
        EXPECT_EQ(time.wDayOfWeek, e.wDayOfWeek) << e.wYear << "-" << e.wMonth << "-" << e.wDay;
        EXPECT_EQ(time.wDay, e.wDay);
        EXPECT_EQ(time.wHour, e.wHour);
        EXPECT_EQ(time.wMinute, e.wMinute);
        EXPECT_EQ(time.wSecond, e.wSecond);
        EXPECT_EQ(time.wMilliseconds, e.wMilliseconds);
    }
}

TEST_F(SystemStatusTest, NullRecordsAreLeftAlone) {
    system.GlobalMemoryStatus(nullptr);
    system.GetSystemTime(nullptr);
}

}  // namespace
}  // namespace orvane
