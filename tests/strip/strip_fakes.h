// A clock, a random source and probes that tests set by hand.
#pragma once

#include <deque>

#include <gtest/gtest.h>

#include "probes/memory_probe.h"
#include "probes/utc_clock.h"
#include "runtime/clock.h"
#include "runtime/random.h"

namespace orvane::testing {

class FakeClock final : public Clock {
public:
    double now = 0;
    double LocalNow() const override { return now; }
};

// Gives the scripted draws in order and counts the reseeds; running out of draws is a test failure.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<double> draws;
    int reseeds = 0;

    void Reseed() override { ++reseeds; }
    double Random() override {
        if (draws.empty()) {
            ADD_FAILURE() << "an unscripted random draw";
            return 0;
        }
        const double draw = draws.front();
        draws.pop_front();
        return draw;
    }
};

class FakeMemoryProbe final : public MemoryProbe {
public:
    MemoryFigures figures;
    MemoryFigures Read() override { return figures; }
};

class FakeUtcClock final : public UtcClock {
public:
    std::chrono::system_clock::time_point now{};
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
};

}  // namespace orvane::testing
