// The user's locale for weekday names, time format and separators.
#pragma once

#include <string>

#include <unicode/locid.h>

namespace orvane {

struct DisplayLocale {
    std::string name;  // an ICU locale id such as "ja_JP", "en_US", "de_DE"

    // From LC_ALL, then LC_TIME, then LANG. The C and POSIX locales, and any name ICU has no data
    // for or cannot parse, read as the plain locale.
    static DisplayLocale FromEnvironment();
    // English names with a 24-hour clock.
    static DisplayLocale Plain();
};

// The ICU locale to format with: that of the name, or the plain one when ICU cannot use the name.
// ICU's formats dereference null when handed a bogus locale, so every ICU call takes its locale here.
icu::Locale IcuLocale(const DisplayLocale& locale);

}  // namespace orvane
