#include "runtime/display_locale.h"

#include <cstdlib>
#include <string_view>

namespace orvane {
namespace {

// English names with a 24-hour clock, for the C and POSIX locales.
constexpr const char* kPlainLocale = "en_GB";

std::string_view FirstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

DisplayLocale DisplayLocale::FromEnvironment() {
    std::string_view posix = FirstSetVariable({"LC_ALL", "LC_TIME", "LANG"});
    // "ja_JP.UTF-8" and "de_DE@euro" name the locale before the codeset and modifier.
    posix = posix.substr(0, posix.find_first_of(".@"));
    if (posix.empty() || posix == "C" || posix == "POSIX") return DisplayLocale{kPlainLocale};
    return DisplayLocale{std::string(posix)};
}

}  // namespace orvane
