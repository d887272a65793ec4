// The user's locale for weekday names, time format and separators.
#pragma once

#include <string>

namespace orvane {

struct DisplayLocale {
    std::string name;  // an ICU locale id such as "ja_JP", "en_US", "de_DE"

    // From LC_ALL, then LC_TIME, then LANG; a C or POSIX locale reads as English with a 24-hour clock.
    static DisplayLocale FromEnvironment();
};

}  // namespace orvane
