#include "runtime/display_locale.h"

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string_view>

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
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

// The digits are 0-9 in every locale, as in every other number of the strip's texts: Arabic, Persian,
// Devanagari or Bengali digits would stand beside the ASCII ones of the calendar line. Names and the
// order of the fields still follow the locale.
icu::Locale WithAsciiDigits(const char* name) {
    icu::Locale locale(name);
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    if (U_FAILURE(status)) locale.setToBogus();
    return locale;
}

// A locale ICU parses and has data for, at least for its language ("de_XX" falls back to "de", but
// "zz" or a name too long to parse would fall back to ICU's default or to none at all), and that
// gives the number symbols and the time format the texts are made with: a name of 145 characters
// or more parses, yet has neither.
bool IcuCanUse(const icu::Locale& locale) {
    if (locale.isBogus() || *locale.getLanguage() == '\0') return false;
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, locale.getBaseName(), &status);
    ures_close(bundle);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return false;
    status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    const std::unique_ptr<icu::DateFormat> time(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    return U_SUCCESS(status) && time != nullptr;
}

}  // namespace

DisplayLocale DisplayLocale::FromEnvironment() {
    std::string_view posix = FirstSetVariable({"LC_ALL", "LC_TIME", "LANG"});
    // "ja_JP.UTF-8" and "de_DE@euro" name the locale before the codeset and modifier.
    posix = posix.substr(0, posix.find_first_of(".@"));
    if (posix.empty() || posix == "C" || posix == "POSIX") return Plain();
    DisplayLocale locale{std::string(posix)};
    if (!IcuCanUse(WithAsciiDigits(locale.name.c_str()))) return Plain();
    return locale;
}

DisplayLocale DisplayLocale::Plain() { return DisplayLocale{kPlainLocale}; }

icu::Locale IcuLocale(const DisplayLocale& locale) {
    icu::Locale named = WithAsciiDigits(locale.name.c_str());
    return IcuCanUse(named) ? named : WithAsciiDigits(kPlainLocale);
}

}  // namespace orvane
