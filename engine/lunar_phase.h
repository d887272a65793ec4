// The moon on a civil day by the short series: its age at the start of the day, and
// its elongation from the sun with the illumination and phase that follow from it.
#pragma once

#include <cstdint>

#include "engine/lunisolar_tables.h"

namespace orvane {

// Days to the day's midnight jd from the last of the table's new moons whose day is not after it.
// When that new moon falls later the same day, the age counts from the new moon before: the one
// above it in the table, or for the first the conjunction found searching from one day before it.
double MoonAgeAtMidnight(double jd, const NewMoonTable& newMoons);

// The moon's longitude less the sun's at a moment, in 0 to 360 degrees.
double MoonElongation(double moment);

// The illuminated fraction in percent, 0 at new moon and 100 at full moon.
double Illumination(double elongation);

// The phase in 28 steps, 0..27: 0 at new moon, 14 at full moon.
std::int16_t PhaseIndex(double elongation);

}  // namespace orvane
