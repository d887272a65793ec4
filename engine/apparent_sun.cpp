#include "engine/apparent_sun.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace orvane {

std::array<double, 3> ApparentSunDirection(double ttJulianDate) {
    // ERFA takes a date in two parts; J2000 and the days from it keep the full precision.
    const double date1 = ERFA_DJ00;
    const double date2 = ttJulianDate - ERFA_DJ00;

    // The Earth, heliocentric and barycentric, in au and au/day (TDB and TT differ by under
    // 2 ms, far below what moves the Sun measurably).
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(date1, date2, heliocentric, barycentric);

    // Light time: the Sun as it was when the light left it. The Sun's own motion about the
    // barycentre (its velocity is the Earth's barycentric less its heliocentric) over those
    // eight minutes moves it by a few kilometres, so one linear step suffices.
    double sun[3];
    eraSxp(-1, heliocentric[0], sun);                               // the Sun seen from the Earth at time t, geometric
    const double lightTime = eraPm(sun) * ERFA_AULT / ERFA_DAYSEC;  // days
    for (int i = 0; i < 3; ++i) {
        sun[i] -= lightTime * (barycentric[1][i] - heliocentric[1][i]);
    }
    const double distance = eraPm(sun);

    // Annual aberration by the Earth's barycentric velocity in units of c.
    double direction[3];
    eraSxp(1 / distance, sun, direction);
    double velocity[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, barycentric[1], velocity);
    const double bm1 = std::sqrt(1 - eraPm(velocity) * eraPm(velocity));
    std::array<double, 3> apparent{};
    eraAb(direction, velocity, distance, bm1, apparent.data());
    return apparent;
}

double ApparentSunLongitude(double ttJulianDate) {
    const double date1 = ERFA_DJ00;
    const double date2 = ttJulianDate - ERFA_DJ00;
    std::array<double, 3> apparent = ApparentSunDirection(ttJulianDate);

    // To the true equator and equinox of date, then about the equinox by the true obliquity
    // onto the ecliptic of date.
    double dpsi = 0;
    double deps = 0;
    eraNut06a(date1, date2, &dpsi, &deps);
    double meanObliquity = 0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn06(date1, date2, dpsi, deps, &meanObliquity, rb, rp, rbp, rn, rbpn);
    double toEcliptic[3][3];
    eraCr(rbpn, toEcliptic);
    eraRx(meanObliquity + deps, toEcliptic);
    double ofDate[3];
    eraRxp(toEcliptic, apparent.data(), ofDate);

    return eraAnp(std::atan2(ofDate[1], ofDate[0])) * ERFA_DR2D;
}

}  // namespace orvane
