#include "bench/series_call_count.h"

namespace {

orvane::SeriesCalls gCalls;

}  // namespace

// The linker sends every call of orvane::SunLongitude(double) and orvane::MoonLongitude(double)
// here (--wrap) and the __real_ names to the engine's own functions.
extern "C" {
double __real__ZN6orvane12SunLongitudeEd(double t);
double __real__ZN6orvane13MoonLongitudeEd(double t);

double __wrap__ZN6orvane12SunLongitudeEd(double t) {
    ++gCalls.sun;
    return __real__ZN6orvane12SunLongitudeEd(t);
}

double __wrap__ZN6orvane13MoonLongitudeEd(double t) {
    ++gCalls.moon;
    return __real__ZN6orvane13MoonLongitudeEd(t);
}
}

orvane::SeriesCalls orvane::SeriesCallsSoFar() {
    return gCalls;
}
