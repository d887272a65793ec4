// The form in which the searches hold a moment while they correct it: a whole day and a
// fraction in universal time, so that repeated small corrections keep their precision.
#pragma once

namespace orvane {

struct SplitMoment {
    double day = 0;
    double frac = 0;  // the universal time of day; -0.375 up to (but excluding) 1
};

// day = Floor(m), frac = (m - day) - 9/24.
SplitMoment SplitMomentOf(double moment);

// The moment again: (frac + day) + 9/24.
double JoinedMoment(const SplitMoment& moment);

// Julian centuries from J2000.0 in universal time: (((frac + 0.5) + day) - J2000) / 36525.
double TimeArgument(const SplitMoment& moment);

// Moves the moment back by x days (forward when x is negative), keeping frac non-negative
// when it would drop below zero. Returns the size of the correction, |f + i|.
double ApplyCorrection(SplitMoment& moment, double x);

// The searches stop once a correction is shorter than one second.
inline constexpr double kOneSecond = 1.0 / 86400;

}  // namespace orvane
