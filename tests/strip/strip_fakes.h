// A clock, a random source and probes that tests set by hand.
#pragma once

#include <deque>

#include <gtest/gtest.h>

#include "probes/memory_probe.h"
#include "runtime/clock.h"
#include "runtime/random.h"

namespace orvane::testing {

// The local and the UTC time are set apart: a test sets the one it reads.
class FakeClock final : public Clock {
public:
    ClockReading reading;
    ClockReading Read() const override { return reading; }
    void SetLocal(const CivilDateTime& local) { reading.local = SecondsFromCivil(local); }
    void SetUtc(const CivilDateTime& utc) { reading.utc = SecondsFromCivil(utc); }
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

}  // namespace orvane::testing
