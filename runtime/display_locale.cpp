#include "runtime/display_locale.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include <unicode/ures.h>

namespace orvane {
namespace {

constexpr const char* kPlainLocale = "en_GB";

std::string_view FirstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// A locale ICU parses and has data for, at least for its language: "de_XX" falls back to "de",
// but "zz" or a name too long to parse would fall back to ICU's default or to none at all.
bool IcuCanUse(const icu::Locale& locale) {
    if (locale.isBogus() || *locale.getLanguage() == '\0') return false;
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, locale.getName(), &status);
    ures_close(bundle);
    return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

}  // namespace

DisplayLocale DisplayLocale::FromEnvironment() {
    std::string_view posix = FirstSetVariable({"LC_ALL", "LC_TIME", "LANG"});
    // "ja_JP.UTF-8" and "de_DE@euro" name the locale before the codeset and modifier.
    posix = posix.substr(0, posix.find_first_of(".@"));
    if (posix.empty() || posix == "C" || posix == "POSIX") return Plain();
    DisplayLocale locale{std::string(posix)};
    if (!IcuCanUse(icu::Locale(locale.name.c_str()))) return Plain();
    return locale;
}

DisplayLocale DisplayLocale::Plain() { return DisplayLocale{kPlainLocale}; }

icu::Locale IcuLocale(const DisplayLocale& locale) {
    icu::Locale named(locale.name.c_str());
    return IcuCanUse(named) ? named : icu::Locale(kPlainLocale);
}

}  // namespace orvane
