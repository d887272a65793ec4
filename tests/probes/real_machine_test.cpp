// Runs against this machine's own /proc files rather than fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "probes/memory_probe.h"
#include "strip/cpu_counter.h"

namespace orvane {
namespace {

TEST(RealMachineTest, MeminfoParses) {
    const auto text = FileText("/proc/meminfo")();
    ASSERT_TRUE(text.has_value());
    const auto figures = ParseMeminfo(*text);
    ASSERT_TRUE(figures.has_value());
    EXPECT_GT(figures->totalBytes, 0);
    EXPECT_GT(figures->availableBytes, 0);
    EXPECT_LE(figures->loadPercent, 100);
}

TEST(RealMachineTest, CpuMeterReadsLoadWhileEveryCoreSpins) {
    CpuLoad cpu;
    OpenCpuCounter(cpu);

    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
    for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
        spinners.emplace_back([&stop] {
            volatile std::uint64_t work = 0;
            while (!stop.load(std::memory_order_relaxed)) work = work + 1;
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::int16_t reading = ReadCpuUsage(cpu);
    stop = true;
    for (auto& spinner : spinners) spinner.join();
    CloseCpuCounter(cpu);

    EXPECT_GT(reading, 0);
    EXPECT_LE(reading, 100);
}

}  // namespace
}  // namespace orvane
