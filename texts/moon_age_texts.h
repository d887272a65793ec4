// The captions of info modes 1 and 2: the moon age with the name of the moon of that age,
// with the values the strip record keeps from them.
#pragma once

#include <string>

#include "runtime/display_locale.h"

namespace orvane {

struct MoonAgeSimpleReading {
    double moonDayCount = 0;
    double moonAgeValue = 0;
    std::string moonPhaseText;
    std::string caption;  // "MoonAge(1Day) / 24 "
};

struct MoonAgeMeanReading {
    double moonAgeValue = 0;
    std::string moonPhaseText;
    std::string caption;  // "MoonAge 13.5000000000000 十三夜"
};

// Mode 1, from the civil date of the local moment alone.
MoonAgeSimpleReading MoonAgeSimpleCaption(double now);

// Mode 2, from the mean new-moon series five hours before the local moment.
MoonAgeMeanReading MoonAgeMeanCaption(double now, const DisplayLocale& locale);

// Mode 2's caption for a moon age in days.
MoonAgeMeanReading MoonAgeMeanCaptionForAge(double moonAge, const DisplayLocale& locale);

}  // namespace orvane
