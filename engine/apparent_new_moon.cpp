#include "engine/apparent_new_moon.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "engine/apparent_sun.h"
#include "engine/delta_t.h"
#include "engine/estimated_sun.h"
#include "engine/solar_terms.h"

namespace orvane {
namespace {

// The mean new moon of 2000-01-06 18:14 TT and the mean synodic month, in days (Meeus).
constexpr double kLunationZero = 2451550.09766;
constexpr double kMeanLunation = 29.530588861;

// Newton's method on the elongation, with the Moon's rate less the Sun's mean rate as the slope
// (the Sun's own rate strays from its mean by under 4 percent of a twelfth of the slope), so each
// step leaves under a two-hundredth of the error it corrects, and far less once that error is small.
// The estimate's last step is one under a quarter of an hour, which leaves a few seconds; the
// search's one under a millisecond. The bound only stops input that never converges (NaN).
constexpr double kEstimateLastStep = 1e-2;
constexpr double kSearchLastStep = 1e-8;
constexpr int kPassLimit = 20;

// The estimate lies at most 1.1 minutes from the search's moment in 1700 to 2300 (the tests hold
// every new moon of those years to it); one farther than this from a midnight falls on the search's
// own day, which is then known without the search.
constexpr double kEstimateFarFromMidnight = 3.0 / 1440;
// The search's moment is within a millisecond of the conjunction; a Moon this many degrees (under a
// second of its motion from the Sun) from the Sun at a midnight reaches it on the same side of that
// midnight.
constexpr double kConjunctionAtMidnight = 1e-4;

struct Elongation {
    double degrees = 0;  // -180 to 180
    double rate = 0;     // degrees a day
};

// The Moon's apparent longitude on the ecliptic and mean equinox of date, with its rate.
struct MoonPlace {
    double degrees = 0;
    double rate = 0;
};

MoonPlace ApparentMoonLongitude(double tt) {
    const double date1 = ERFA_DJ00;
    const double date2 = tt - ERFA_DJ00;
    double pv[2][3];
    eraMoon98(date1, date2, pv);
    // Light time: the Moon as it was 1.3 seconds before, by its velocity.
    const double lightTime = eraPm(pv[0]) * ERFA_AULT / ERFA_DAYSEC;
    double position[3];
    for (int i = 0; i < 3; ++i) {
        position[i] = pv[0][i] - lightTime * pv[1][i];
    }
    double toEcliptic[3][3];
    eraEcm06(date1, date2, toEcliptic);
    double p[3];
    double v[3];
    eraRxp(toEcliptic, position, p);
    eraRxp(toEcliptic, pv[1], v);
    const double rate = (p[0] * v[1] - p[1] * v[0]) / (p[0] * p[0] + p[1] * p[1]);
    return {std::atan2(p[1], p[0]) * ERFA_DR2D, rate * ERFA_DR2D};
}

double SunLongitudeOnMeanEcliptic(double tt) {
    std::array<double, 3> direction = ApparentSunDirection(tt);
    double toEcliptic[3][3];
    eraEcm06(ERFA_DJ00, tt - ERFA_DJ00, toEcliptic);
    double p[3];
    eraRxp(toEcliptic, direction.data(), p);
    return std::atan2(p[1], p[0]) * ERFA_DR2D;
}

Elongation EstimatedElongation(double tt) {
    const MoonPlace moon = ApparentMoonLongitude(tt);
    return {std::remainder(moon.degrees - EstimatedSunLongitude(tt), 360), moon.rate - kMeanSunDegreesPerDay};
}

Elongation TrueElongation(double tt) {
    const MoonPlace moon = ApparentMoonLongitude(tt);
    return {std::remainder(moon.degrees - SunLongitudeOnMeanEcliptic(tt), 360), moon.rate - kMeanSunDegreesPerDay};
}

template <typename ElongationAt>
double ConjunctionTt(double tt, ElongationAt elongationAt, double lastStep) {
    for (int pass = 0; pass < kPassLimit; ++pass) {
        const Elongation e = elongationAt(tt);
        const double step = e.degrees / e.rate;
        tt -= step;
        if (std::fabs(step) < lastStep) {
            break;
        }
    }
    return tt;
}

// Started from the mean new moon moved by its largest periodic terms, of the Moon's and the Sun's
// mean anomalies and the Moon's argument of latitude (Meeus, chapter 49), within about ten
// minutes of the conjunction, so that one step of the search as a rule suffices.
double EstimatedTt(long lunation) {
    const double k = static_cast<double>(lunation);
    const double sun = (2.5534 + 29.10535670 * k) * ERFA_DD2R;
    const double moon = (201.5643 + 385.81693528 * k) * ERFA_DD2R;
    const double latitude = (160.7108 + 390.67050284 * k) * ERFA_DD2R;
    const double start = kLunationZero + kMeanLunation * k - 0.40720 * std::sin(moon) + 0.17241 * std::sin(sun) +
                         0.01608 * std::sin(2 * moon) + 0.01039 * std::sin(2 * latitude) +
                         0.00739 * std::sin(moon - sun) - 0.00514 * std::sin(moon + sun) + 0.00208 * std::sin(2 * sun);
    return ConjunctionTt(start, EstimatedElongation, kEstimateLastStep);
}

}  // namespace

long LunationNear(double moment) { return std::lround((TtOfMoment(moment) - kLunationZero) / kMeanLunation); }

double ApparentElongation(double tt) { return TrueElongation(tt).degrees; }

double NewMoonMoment(long lunation) {
    return MomentOfTt(ConjunctionTt(EstimatedTt(lunation), TrueElongation, kSearchLastStep));
}

std::chrono::year_month_day DayOfNewMoon(long lunation) {
    const double estimate = MomentOfTt(EstimatedTt(lunation));
    const double midnight = std::round(estimate);
    if (std::fabs(estimate - midnight) > kEstimateFarFromMidnight) {
        return LocalDayOf(estimate);
    }
    const double pastAtMidnight = ApparentElongation(TtOfMoment(midnight));
    if (std::fabs(pastAtMidnight) > kConjunctionAtMidnight) {
        return LocalDayOf(pastAtMidnight > 0 ? midnight - 1 : midnight);
    }
    return LocalDayOf(NewMoonMoment(lunation));
}

}  // namespace orvane
