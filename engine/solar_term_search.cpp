/*
 * Finds the crossing by stepping back from the given moment: the angle the sun is past the target
 * becomes days at its mean rate, repeated until a step is under a second.
 */
#include "engine/solar_term_search.h"

#include "engine/longitude_series.h"
#include "engine/split_moment.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

double MultipleBelow(double longitude, std::int16_t step) { return Floor(longitude / step) * step; }

}  // namespace

SolarTermSearch PrevSolarTerm(double moment, std::int16_t step) {
    SplitMoment estimate = SplitMomentOf(moment);
    double longitude = SunLongitude(TimeArgument(estimate));

    SolarTermSearch search;
    // Fixed before the loop, so an overshoot cannot switch targets: 100 degrees with step 30 keeps
    // aiming at 90.
    search.solarTermLongitude = MultipleBelow(longitude, step);
    for (;;) {
        ++search.passes;
        double d = longitude - search.solarTermLongitude;
        // With target 0, an overshoot to 359.9 gives -0.1, a small step forward instead of nearly
        // a year back.
        if (d > 180) {
            d = d - 360;
        } else if (d < -180) {
            d = d + 360;
        }
        const double size = ApplyCorrection(estimate, d * kTropicalYearDays / 360);
        if (size < kOneSecond || search.passes == kSolarTermPassLimit) {
            break;
        }
        longitude = SunLongitude(TimeArgument(estimate));
    }
    search.moment = JoinedMoment(estimate);
    return search;
}

// Same arithmetic as the search's own target, so callers can compare results with ==.
double SolarTermLongitudeAt(double moment, std::int16_t step) {
    return MultipleBelow(SunLongitude(TimeArgument(SplitMomentOf(moment))), step);
}

}  // namespace orvane
