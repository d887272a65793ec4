#include "engine/delta_t.h"

#include <erfa.h>
#include <erfam.h>

#include "engine/calendar_arithmetic.h"

namespace orvane {
namespace {

// 1972-01-01, when UTC began to move by whole leap seconds, and 2026-01-01, up to which the leap
// seconds are known (none since 2017-01-01): between them ΔT follows from the leap-second table.
constexpr double kObservedFrom = 2441317.5;
constexpr double kObservedUntil = 2461041.5;
constexpr double kTtMinusTai = 32.184;
constexpr double kPolynomialJoinYear = 2050;
constexpr double kSecondsPerDay = 86400;
// A moment is the Julian date in UT plus nine hours, less half a day.
constexpr double kUtFromMoment = 0.5 - kLocalTimeShift;

double DecimalYear(double julianDate) { return 2000 + (julianDate - ERFA_DJ00) / ERFA_DJY; }

double ObservedDeltaT(double julianDate) {
    int year = 0;
    int month = 0;
    int day = 0;
    double fraction = 0;
    eraJd2cal(julianDate, 0, &year, &month, &day, &fraction);
    double taiMinusUtc = 0;
    eraDat(year, month, day, fraction, &taiMinusUtc);
    return kTtMinusTai + taiMinusUtc;
}

// F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses: -1999 to +3000" (NASA
// TP-2006-214141), the polynomial expressions for ΔT, in the decimal year y; each piece meets the
// next within a few tenths of a second. Years before 1700 are outside the calendar's range and
// take the first piece.
double PolynomialDeltaT(double y) {
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * t * t * t - t * t * t * t / 1174000;
    }
    if (y < 1860) {
        const double t = y - 1800;
        const double t2 = t * t;
        const double t3 = t2 * t;
        return 13.72 - 0.332447 * t + 0.0068612 * t2 + 0.0041116 * t3 - 0.00037436 * t2 * t2 + 0.0000121272 * t2 * t3 -
               0.0000001699 * t3 * t3 + 0.000000000875 * t3 * t3 * t;
    }
    if (y < 1900) {
        const double t = y - 1860;
        const double t2 = t * t;
        return 7.62 + 0.5737 * t - 0.251754 * t2 + 0.01680668 * t2 * t - 0.0004473624 * t2 * t2 + t2 * t2 * t / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        const double t2 = t * t;
        return -2.79 + 1.494119 * t - 0.0598939 * t2 + 0.0061966 * t2 * t - 0.000197 * t2 * t2;
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        const double t2 = t * t;
        return 63.86 + 0.3345 * t - 0.060374 * t2 + 0.0017275 * t2 * t + 0.000651814 * t2 * t2 +
               0.00002373599 * t2 * t2 * t;
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    if (y < 2150) {
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    }
    return -20 + 32 * u * u;
}

}  // namespace

double DeltaTSeconds(double julianDate) {
    if (julianDate >= kObservedFrom && julianDate < kObservedUntil) {
        return ObservedDeltaT(julianDate);
    }
    const double y = DecimalYear(julianDate);
    if (julianDate >= kObservedUntil && y < kPolynomialJoinYear) {
        // The polynomial runs about 6 s above the last observed value: the gap closes linearly
        // by 2050, so that ΔT neither jumps where the observations end nor departs from the
        // polynomials' long-term course.
        const double lastYear = DecimalYear(kObservedUntil);
        const double gap = ObservedDeltaT(kObservedUntil - 1) - PolynomialDeltaT(lastYear);
        return PolynomialDeltaT(y) + gap * (kPolynomialJoinYear - y) / (kPolynomialJoinYear - lastYear);
    }
    return PolynomialDeltaT(y);
}

double TtOfMoment(double moment) {
    const double ut = moment + kUtFromMoment;
    return ut + DeltaTSeconds(ut) / kSecondsPerDay;
}

double MomentOfTt(double tt) { return tt - DeltaTSeconds(tt) / kSecondsPerDay - kUtFromMoment; }

}  // namespace orvane
