/*
 * Estimates the Sun's longitude from a linear mean longitude plus a sine series in the mean
 * anomaly, less a constant aberration.
 */
#include "engine/estimated_sun.h"

#include <cmath>

#include "engine/calendar_arithmetic.h"

namespace orvane {
namespace {

constexpr double kMeanLongitudeAtJ2000 = 280.46646;
constexpr double kAnomalyAtJ2000 = 357.52911;
constexpr double kAnomalyRate = 35999.05029 / 36525;  // degrees a day
constexpr double kRadians = kSeriesPi / 180;

}  // namespace

double MeanSunLongitude(double tt) { return kMeanLongitudeAtJ2000 + kMeanSunDegreesPerDay * (tt - kJ2000); }

double SunEquationOfCentre(double tt) {
    const double centuries = (tt - kJ2000) / kDaysPerCentury;
    // The anomaly stays unreduced, since sine repeats every turn.
    const double anomaly = (kAnomalyAtJ2000 + kAnomalyRate * (tt - kJ2000)) * kRadians;
    return (1.914602 - 0.004817 * centuries) * std::sin(anomaly) +
           (0.019993 - 0.000101 * centuries) * std::sin(2 * anomaly) + 0.000289 * std::sin(3 * anomaly);
}

// May lie far outside 0 to 360; EstimatedElongation wraps its difference from the Moon with
// std::remainder.
double EstimatedSunLongitude(double tt) { return MeanSunLongitude(tt) + SunEquationOfCentre(tt) - kAberrationDegrees; }

}  // namespace orvane
