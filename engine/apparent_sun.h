// The Sun's apparent place as an observer at the Earth's centre sees it, by the IAU 2006
// precession and IAU 2000A nutation models (through ERFA).
#pragma once

#include <array>

namespace orvane {

// The Sun's apparent direction at a Julian date in TT, a unit vector in the geocentric celestial
// reference system: light time and annual aberration applied.
std::array<double, 3> ApparentSunDirection(double ttJulianDate);

// The apparent geocentric ecliptic longitude of the Sun in degrees, 0 (included) to 360
// (excluded), at a Julian date in TT: that direction referred to the true equinox and the
// ecliptic of date.
double ApparentSunLongitude(double ttJulianDate);

}  // namespace orvane
