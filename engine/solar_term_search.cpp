#include "engine/solar_term_search.h"

#include "engine/longitude_series.h"
#include "engine/split_moment.h"
#include "runtime/conversions.h"

namespace orvane {

SolarTermSearch PrevSolarTerm(double moment, std::int16_t step) {
    SplitMoment estimate = SplitMomentOf(moment);
    double longitude = SunLongitude(TimeArgument(estimate));

    SolarTermSearch search;
    search.solarTermLongitude = Floor(longitude / step) * step;
    for (;;) {
        ++search.passes;
        double d = longitude - search.solarTermLongitude;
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

}  // namespace orvane
