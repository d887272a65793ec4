// How often the longitude series have been called since the benchmark started.
#pragma once

#include <cstdint>

namespace orvane {

struct SeriesCalls {
    std::int64_t sun = 0;
    std::int64_t moon = 0;
};

SeriesCalls SeriesCallsSoFar();

}  // namespace orvane
