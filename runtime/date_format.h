// Date and time texts in the user's locale.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display_locale.h"

namespace orvane {

// Pattern fields: yyyy, mm (minute after an hour field), dd, ddd, dddd, hh, ss;
// "/" and ":" are the locale's date and time separators; anything else is copied.
std::string FormatDate(double dateValue, std::string_view pattern, const DisplayLocale& locale);

// The time of day in the locale's medium time format ("H:mm:ss" under ja_JP).
std::string TimeText(double dateValue, const DisplayLocale& locale);

}  // namespace orvane
