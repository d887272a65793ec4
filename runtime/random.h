// The random generator behind bar colours, themes and faces.
#pragma once

#include <cstdint>

namespace orvane {

class RandomSource {
public:
    RandomSource();
    virtual ~RandomSource() = default;
    // Mixes the current time of day into the state; back-to-back reseeds within the
    // same microsecond still give different draws.
    virtual void Reseed();
    // Uniform on 0 (included) to 1 (excluded).
    virtual double Random();

protected:
    void Mix(std::uint64_t entropy);

private:
    std::uint64_t state_;
};

}  // namespace orvane
