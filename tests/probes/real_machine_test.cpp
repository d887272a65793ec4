// Runs against this machine's own /proc files rather than fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "probes/cpu_load_sampler.h"
#include "probes/memory_probe.h"

namespace orvane {
namespace {

TEST(RealMachineTest, MeminfoParses) {
    const auto text = FileText("/proc/meminfo")();
    // Stops the test here, since dereferencing an empty optional below would be undefined.
    ASSERT_TRUE(text.has_value());
    const auto figures = ParseMeminfo(*text);
    ASSERT_TRUE(figures.has_value());
    EXPECT_GT(figures->totalBytes, 0);
    EXPECT_GT(figures->availableBytes, 0);
    EXPECT_LE(figures->loadPercent, 100);
}

TEST(RealMachineTest, CpuMeterReadsLoadWhileEveryCoreSpins) {
    CpuLoadSampler sampler;
    sampler.Sample();  // the base

    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread spins.
    for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
        spinners.emplace_back([&stop] {
            // volatile keeps the compiler from dropping the additions.
            volatile std::uint64_t work = 0;
            while (!stop.load(std::memory_order_relaxed)) work = work + 1;
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The sample is taken before the threads are told to stop, so that they spin right up to it.
    const int reading = sampler.Sample();
    stop = true;
    // A thread that is still joinable when destroyed ends the program, and the threads use stop by
    // reference, so all are joined before either goes away.
    for (auto& spinner : spinners) spinner.join();

    EXPECT_GT(reading, 0);
    EXPECT_LE(reading, 100);
}

}  // namespace
}  // namespace orvane
