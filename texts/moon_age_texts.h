// The captions of info modes 1 and 2: the moon age with the name of the moon of that age.
#pragma once

#include <string>

#include "runtime/display_locale.h"

namespace orvane {

// Mode 1, from the civil date of the local moment alone: "MoonAge(1Day) / 24 ".
std::string MoonAgeSimpleCaption(double now);

// Mode 2, from the mean new-moon series five hours before the local moment.
std::string MoonAgeMeanCaption(double now, const DisplayLocale& locale);

// Mode 2's caption for a moon age in days: "MoonAge 13.5000000000000 十三夜".
std::string MoonAgeMeanCaptionForAge(double moonAge, const DisplayLocale& locale);

}  // namespace orvane
