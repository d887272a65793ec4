// The last moment at or before a given one at which the sun's longitude crossed a multiple
// of a step (90 degrees for equinoxes and solstices, 30 for the principal terms).
#pragma once

#include <cstdint>

namespace orvane {

struct SolarTermSearch {
    double moment = 0;              // the crossing, within about a second
    double solarTermLongitude = 0;  // the multiple of the step that was searched for
    int passes = 0;
};

// Days of one mean tropical year, the rate that turns a remaining angle into days.
inline constexpr double kTropicalYearDays = 365.24219878;

// The search shrinks its correction about a hundredfold per pass and needs four to six
// passes for any moment of 1700 to 2300; the bound only stops input that never converges
// (NaN, or a moment so large that a correction no longer moves it).
inline constexpr int kSolarTermPassLimit = 50;

// step must not be 0.
SolarTermSearch PrevSolarTerm(double moment, std::int16_t step);

// The multiple of step that PrevSolarTerm(moment, step) searches for: the largest not above the
// sun's longitude at the moment. One evaluation of the sun series.
double SolarTermLongitudeAt(double moment, std::int16_t step);

}  // namespace orvane
