// The Sun's apparent direction worked out in the tests themselves, from ERFA's Earth: the reductions
// that check the engine's Sun and new moons start from it.
#pragma once

#include <array>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace orvane {

// At a Julian date in TT, a unit vector in the geocentric celestial reference system: the Sun as
// it was when its light left it, moved by the annual aberration.
inline std::array<double, 3> SunDirectionByHand(double tt) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(ERFA_DJ00, tt - ERFA_DJ00, heliocentric, barycentric);
    double sun[3];
    eraSxp(-1, heliocentric[0], sun);
    const double lightTime = eraPm(sun) * ERFA_AULT / ERFA_DAYSEC;
    for (int i = 0; i < 3; ++i) {
        sun[i] -= lightTime * (barycentric[1][i] - heliocentric[1][i]);
    }
    double direction[3];
    eraSxp(1 / eraPm(sun), sun, direction);
    double velocity[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, barycentric[1], velocity);
    std::array<double, 3> apparent{};
    eraAb(direction, velocity, eraPm(sun), std::sqrt(1 - eraPm(velocity) * eraPm(velocity)), apparent.data());
    return apparent;
}

}  // namespace orvane
