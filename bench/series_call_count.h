// How often the longitude series have been called, counted by the benchmark's build of the engine.
#pragma once

#include <cstdint>

namespace orvane {

struct SeriesCalls {
    std::int64_t sun = 0;
    std::int64_t moon = 0;
};

// The running count since the program started.
SeriesCalls& SeriesCallCount();

}  // namespace orvane
