// A new moon near a moment, as a rule the last one at or before it.
#pragma once

namespace orvane {

struct NewMoonSearch {
    double moment = 0;  // the conjunction within about a second, or the input + 0.375 on giving up
    int passes = 0;     // 1 to 31; past 15 the search started over 26 days back
};

NewMoonSearch PrevNewMoon(double moment);

}  // namespace orvane
