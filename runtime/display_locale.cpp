#include "runtime/display_locale.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/uloc.h>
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

// ICU would take its default locale from LANG and the like, and ICU 76 crashes on a name there that
// it cannot parse: every open of locale data reads the default, whatever locale it was asked for.
// Every call here names its locale, so the default need only be harmless: the plain locale, set
// when the first locale is made, before ICU opens any data.
void SetIcuDefaultLocale() {
    static const bool set = [] {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(kPlainLocale, &status);
        return U_SUCCESS(status);
    }();
    static_cast<void>(set);
}

// The digits are 0-9 in every locale, as in every other number of the strip's texts: Arabic, Persian,
// Devanagari or Bengali digits would stand beside the ASCII ones of the calendar line. Names and the
// order of the fields still follow the locale.
icu::Locale WithAsciiDigits(const char* name) {
    SetIcuDefaultLocale();
    icu::Locale locale(name);
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    if (U_FAILURE(status)) locale.setToBogus();
    return locale;
}

// A locale ICU parses and has data for, at least for its language ("de_XX" falls back to "de", but
// "zz" or a name too long to parse would fall back to ICU's default or to none at all), and that
// gives the number symbols and the time format the texts are made with. Its id must fit the
// fixed-size buffers of ICU's C functions (ULOC_FULLNAME_CAPACITY): ICU 72 gives neither symbols
// nor a time format for a longer one, ICU 76 formats it, and a name of 145 characters or more is the
// plain locale on both.
bool IcuCanUse(const icu::Locale& locale) {
    if (locale.isBogus() || *locale.getLanguage() == '\0') return false;
    if (std::strlen(locale.getName()) >= ULOC_FULLNAME_CAPACITY) return false;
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
