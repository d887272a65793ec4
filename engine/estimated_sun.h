// The Sun by the Earth's orbit alone, as a circle's mean motion and the ellipse's equation of the
// centre: cheap, and close enough to start the searches for the true Sun.
#pragma once

namespace orvane {

// The mean longitude's rate, in degrees a day.
inline constexpr double kMeanSunDegreesPerDay = 36000.76983 / 36525;
// The constant of annual aberration, 20.4898 arcseconds, in degrees.
inline constexpr double kAberrationDegrees = 20.4898 / 3600;

// The Sun's mean longitude in degrees at a Julian date in TT, not brought into one turn.
double MeanSunLongitude(double tt);

// The equation of the centre in degrees: the true anomaly less the mean.
double SunEquationOfCentre(double tt);

// The Sun's apparent longitude on the mean equinox of date, not brought into one turn: without the
// Moon, the planets and the nutation, within about 0.01 degrees.
double EstimatedSunLongitude(double tt);

}  // namespace orvane
