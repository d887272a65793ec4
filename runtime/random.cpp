#include "runtime/random.h"

#include <atomic>
#include <chrono>

namespace orvane {
namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

std::uint64_t SplitMix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The wall clock in microseconds, plus the steady clock and a call counter so that
// two reseeds within one microsecond still bring different entropy.
std::uint64_t ClockEntropy() {
    static std::atomic<std::uint64_t> calls{0};
    const auto wall =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(wall.count()) ^
           SplitMix(static_cast<std::uint64_t>(steady.count()) + kGolden * ++calls);
}

}  // namespace

RandomSource::RandomSource() : state_(kGolden) { Mix(ClockEntropy()); }

void RandomSource::Reseed() { Mix(ClockEntropy()); }

double RandomSource::Random() {
    state_ += kGolden;
    return static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53;
}

// The entropy joins the state rather than replacing it, so equal entropy twice in a row
// still moves the generator on.
void RandomSource::Mix(std::uint64_t entropy) { state_ = SplitMix(state_ ^ entropy); }

}  // namespace orvane
