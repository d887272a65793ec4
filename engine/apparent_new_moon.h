// The new moons: the instants at which the apparent geocentric ecliptic longitudes of the Moon and
// the Sun are equal.
//
// Lunations are numbered from the new moon of 2000-01-06 (number 0), one a mean synodic month.
#pragma once

#include <chrono>

namespace orvane {

// The lunation whose mean new moon lies nearest the moment.
long LunationNear(double moment);

// The Moon's apparent geocentric ecliptic longitude less the Sun's, in degrees, -180 to 180, at a
// Julian date in TT: the Moon by ERFA's eraMoon98 as it was when its light left it, the Sun as
// ApparentSunDirection finds it, both on the ecliptic and the mean equinox of date (the nutation
// in longitude turns both alike about the ecliptic's pole, and cancels).
double ApparentElongation(double tt);

// The moment of the lunation's new moon (local time, as every moment), within 0.01 seconds.
double NewMoonMoment(long lunation);

// The local civil day on which that moment falls, found without the full search where a cheaper
// estimate lies well clear of a midnight.
std::chrono::year_month_day DayOfNewMoon(long lunation);

}  // namespace orvane
