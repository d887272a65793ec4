// Ecliptic longitudes of the sun and the moon, in degrees 0 (included) to 360 (excluded),
// for t in Julian centuries from J2000.0 (universal time): a mean longitude growing with t
// plus a fixed sum of cosine terms.
#pragma once

namespace orvane {

double SunLongitude(double t);
double MoonLongitude(double t);

}  // namespace orvane
