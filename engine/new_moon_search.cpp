#include "engine/new_moon_search.h"

#include <cmath>
#include <cstdint>

#include "engine/calendar_arithmetic.h"
#include "engine/longitude_series.h"
#include "engine/split_moment.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

constexpr std::int16_t kRestartPass = 15;
constexpr double kRestartDaysBack = 26;
constexpr std::int16_t kLastPass = 31;

// The elongation moon minus sun made into the angle to move the estimate back by.
double CorrectionAngle(double sun, double moon, bool firstPass) {
    const double d = moon - sun;
    if (firstPass && d < 0) {
        // A moon behind the sun on the first pass aims at the conjunction before.
        return NormalizeAngle(d);
    }
    if (sun >= 0 && sun <= 20 && moon >= 300) {
        // Sun just past the equinox with the moon still far behind it.
        return 360 - NormalizeAngle(d);
    }
    if (std::fabs(d) > 40) {
        return NormalizeAngle(d);
    }
    return d;
}

}  // namespace

NewMoonSearch PrevNewMoon(double moment) {
    SplitMoment estimate = SplitMomentOf(moment);
    NewMoonSearch search;
    for (std::int16_t pass = 1;; ++pass) {
        const double t = TimeArgument(estimate);
        const double d = CorrectionAngle(SunLongitude(t), MoonLongitude(t), pass == 1);
        const double size = ApplyCorrection(estimate, d * kSynodicMonthDays / 360);
        search.passes = pass;
        // A NaN correction counts as not converged, so that the pass count still ends it.
        const bool unconverged = size > kOneSecond || std::isnan(size);
        if (unconverged && pass == kRestartPass) {
            estimate = {Floor(moment - kRestartDaysBack), 0};
        } else if (unconverged && pass == kLastPass) {
            // The input itself as the whole day with no fraction: the input plus nine hours.
            search.moment = JoinedMoment({moment, 0});
            return search;
        }
        if (size < kOneSecond) {
            break;
        }
    }
    search.moment = JoinedMoment(estimate);
    return search;
}

}  // namespace orvane
