// The benchmark links the engine the programs link and counts its series calls at the linker:
// --wrap sends every call of SunLongitude and MoonLongitude from another object file (the
// searches and the conversion) through the counters below, which call on to the series.
#include "bench/series_calls.h"

namespace {

orvane::SeriesCalls calls;

}  // namespace

extern "C" {
double __real__ZN6orvane12SunLongitudeEd(double t);
double __real__ZN6orvane13MoonLongitudeEd(double t);

double __wrap__ZN6orvane12SunLongitudeEd(double t) {
    ++calls.sun;
    return __real__ZN6orvane12SunLongitudeEd(t);
}

double __wrap__ZN6orvane13MoonLongitudeEd(double t) {
    ++calls.moon;
    return __real__ZN6orvane13MoonLongitudeEd(t);
}
}

orvane::SeriesCalls orvane::SeriesCallsSoFar() { return calls; }
