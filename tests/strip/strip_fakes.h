// A clock, a random source and probes that tests set by hand.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "probes/memory_probe.h"
#include "runtime/clock.h"
#include "runtime/random.h"

namespace orvane::testing {

// The local and the UTC time are set apart: a test sets the one it reads.
class FakeClock final : public Clock {
public:
    ClockReading reading;
    bool fails = false;  // as a clock or a locale that throws while a text is made
    ClockReading Read() const override {
        if (fails) throw std::runtime_error("no local time");
        return reading;
    }
    void SetLocal(const CivilDateTime& local) { reading.local = SecondsFromCivil(local); }
    void SetUtc(const CivilDateTime& utc) { reading.utc = SecondsFromCivil(utc); }
};

// Gives the scripted draws in order and counts the reseeds; running out of draws is a test failure,
// unless the test leaves a draw for whatever ticks while it waits.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<double> draws;
    std::optional<double> afterScript;
    int reseeds = 0;

    void Reseed() override { ++reseeds; }
    double Random() override {
        if (draws.empty() && afterScript) return *afterScript;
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
