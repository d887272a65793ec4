// A new moon near a moment, as a rule the last one at or before it.
#pragma once

namespace orvane {

struct NewMoonSearch {
    double moment = 0;  // the conjunction within about a second, or the input + 0.375 on giving up
    int passes = 0;     // 1 to 31
    bool restarted = false;  // started over 26 days back after pass 15
    bool gaveUp = false;     // had not converged by the end of pass 31
};

// Days of one mean synodic month, the rate that turns a remaining elongation into days.
inline constexpr double kSynodicMonthDays = 29.530589;

NewMoonSearch PrevNewMoon(double moment);

}  // namespace orvane
