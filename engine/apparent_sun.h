// The Sun's apparent place as an observer at the Earth's centre sees it, by the IAU 2006
// precession and IAU 2000A nutation models (through ERFA).
#pragma once

namespace orvane {

// The apparent geocentric ecliptic longitude of the Sun in degrees, 0 (included) to 360
// (excluded), at a Julian date in TT: light time and annual aberration applied, referred to the
// true equinox and the ecliptic of date.
double ApparentSunLongitude(double ttJulianDate);

}  // namespace orvane
