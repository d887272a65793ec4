#include "runtime/random.h"

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A clock that never moves: every reseed brings the same entropy.
class FrozenClockRandom final : public RandomSource {
public:
    void Reseed() override { Mix(42); }
};

TEST(Random, BackToBackReseedsGiveDifferentDraws) {
    RandomSource real;
    FrozenClockRandom frozen;
    for (RandomSource* source : {&real, static_cast<RandomSource*>(&frozen)}) {
        std::set<double> draws;
        for (int i = 0; i < 3; ++i) {
            source->Reseed();
            draws.insert(source->Random());
        }
        EXPECT_EQ(draws.size(), 3u);
    }
}

TEST(Random, EachSourceStartsFromTheClock) {
    // Same reseeds after construction: only the seed taken at construction tells them apart.
    FrozenClockRandom a;
    FrozenClockRandom b;
    a.Reseed();
    b.Reseed();
    EXPECT_NE(a.Random(), b.Random());
}

TEST(Random, DrawsStayInTheHalfOpenUnitInterval) {
    FrozenClockRandom source;
    source.Reseed();
    std::vector<int> bins(10, 0);
    constexpr int kDraws = 100000;
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double x = source.Random();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ++bins[static_cast<int>(x * 10)];
        sum += x;
    }
    // Bounds of more than six standard deviations: a fault (a stuck bit, a biased range)
    // misses them by far, chance practically never.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    for (int count : bins) EXPECT_NEAR(count, kDraws / 10, 600);
}

}  // namespace
}  // namespace orvane
