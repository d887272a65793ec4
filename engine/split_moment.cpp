/*
 * Turns a local moment into a day and a universal-time fraction and back, subtracting corrections
 * from each part separately.
 */
#include "engine/split_moment.h"

#include <cmath>

#include "engine/calendar_arithmetic.h"
#include "runtime/conversions.h"

namespace orvane {

SplitMoment SplitMomentOf(double moment) {
    const double day = Floor(moment);
    return {day, (moment - day) - kLocalTimeShift};
}

double JoinedMoment(const SplitMoment& moment) { return (moment.frac + moment.day) + kLocalTimeShift; }

double TimeArgument(const SplitMoment& moment) {
    return (((moment.frac + 0.5) + moment.day) - kJ2000) / kDaysPerCentury;
}

double ApplyCorrection(SplitMoment& moment, double x) {
    // Rounding down keeps f non-negative: x = -0.25 gives i = -1, f = 0.75, so frac 0.5 falls to
    // -0.25 and borrows back to 0.75.
    const double i = Floor(x);
    const double f = x - i;
    moment.day = moment.day - i;
    moment.frac = moment.frac - f;
    if (moment.frac < 0) {
        moment.frac = moment.frac + 1;
        moment.day = moment.day - 1;
    }
    return std::fabs(f + i);
}

}  // namespace orvane
