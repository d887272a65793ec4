// One component of a random colour, as the themes and the bars draw them.
#pragma once

#include "runtime/conversions.h"
#include "runtime/random.h"

namespace orvane {

// Reseeds, then draws a whole number from 1 to 255; 0 never comes out.
inline double RandomComponent(RandomSource& random) {
    random.Reseed();
    return Floor(random.Random() * 255 + 1);
}

}  // namespace orvane
