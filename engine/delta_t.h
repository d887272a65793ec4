// ΔT = TT - UT, the seconds by which the uniform time of the ephemerides runs ahead of the
// time the Earth's rotation keeps.
#pragma once

namespace orvane {

// ΔT in seconds at a Julian date (either scale: ΔT changes by less than a millisecond a day).
// From 1972 to the end of the leap-second table it is the observed 32.184 s + (TAI - UTC), true
// to 0.9 s because UTC is kept that close to UT1; elsewhere the Espenak-Meeus polynomials.
double DeltaTSeconds(double julianDate);

// A moment (the engine's local day count) as a Julian date in TT, and a TT Julian date as a moment.
double TtOfMoment(double moment);
double MomentOfTt(double tt);

}  // namespace orvane
