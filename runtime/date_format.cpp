#include "runtime/date_format.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "runtime/conversions.h"
#include "runtime/date_value.h"
#include "runtime/escaped_text.h"
#include "runtime/icu_text.h"

namespace orvane {
namespace {

std::unique_ptr<icu::DateFormat> CreateFormat(bool date, const icu::Locale& locale) {
    return std::unique_ptr<icu::DateFormat>(
        date ? icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale)
             : icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
}

// ICU gives no format when its data for the locale cannot be loaded; the plain one then serves.
std::unique_ptr<icu::DateFormat> LocaleFormat(bool date, const DisplayLocale& locale) {
    std::unique_ptr<icu::DateFormat> format = CreateFormat(date, IcuLocale(locale));
    if (!format) format = CreateFormat(date, IcuLocale(DisplayLocale::Plain()));
    if (!format) throw ConversionError("no date format for '" + Escaped(locale.name) + "'");
    format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    return format;
}

bool IsPatternLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The literal between the first two adjacent numeric fields of the locale's own pattern:
// "/" in "y/MM/dd", "." in "dd.MM.yy", ":" in "H:mm:ss".
std::string SeparatorOf(const icu::DateFormat& format, std::u16string_view fieldLetters, const char* fallback) {
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(&format);
    if (simple == nullptr) return fallback;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);

    char16_t previousField = 0;
    icu::UnicodeString literal;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            if (i + 1 < pattern.length() && pattern.charAt(i + 1) == u'\'') {
                literal += u'\'';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (quoted || !IsPatternLetter(c)) {
            literal += c;
        } else {
            const bool numeric = fieldLetters.find(c) != std::u16string_view::npos;
            if (numeric && previousField != 0 && previousField != c && !literal.isEmpty()) return ToUtf8(literal);
            if (previousField != c) literal.remove();
            previousField = numeric ? c : 0;
        }
    }
    return fallback;
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// What the date patterns and the time text take from one locale, each part made on its first use
// and kept: ICU's formats and symbols cost far more to build than the texts they give, and the
// locale does not change while the program runs.
struct LocaleDateParts {
    std::unique_ptr<icu::DateFormat> mediumTime;
    std::optional<std::string> dateSeparator;
    std::optional<std::string> timeSeparator;
    // The stand-alone names, abbreviated and wide, as ICU numbers them: Sunday = 1, index 0 unused.
    std::optional<std::vector<std::string>> weekdays[2];
};

LocaleDateParts& PartsOf(const DisplayLocale& locale) {
    thread_local std::map<std::string, LocaleDateParts> parts;
    return parts[locale.name];
}

const icu::DateFormat& MediumTime(const DisplayLocale& locale) {
    LocaleDateParts& parts = PartsOf(locale);
    if (!parts.mediumTime) parts.mediumTime = LocaleFormat(false, locale);
    return *parts.mediumTime;
}

const std::string& Separator(char c, const DisplayLocale& locale) {
    LocaleDateParts& parts = PartsOf(locale);
    std::optional<std::string>& separator = c == '/' ? parts.dateSeparator : parts.timeSeparator;
    if (!separator) {
        separator = c == '/' ? SeparatorOf(*LocaleFormat(true, locale), u"yMLd", "/")
                             : SeparatorOf(MediumTime(locale), u"HhKkms", ":");
    }
    return *separator;
}

const std::string& WeekdayName(int weekday, icu::DateFormatSymbols::DtWidthType width, const DisplayLocale& locale) {
    std::optional<std::vector<std::string>>& names =
        PartsOf(locale).weekdays[width == icu::DateFormatSymbols::ABBREVIATED ? 0 : 1];
    if (!names) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::DateFormatSymbols symbols(IcuLocale(locale), status);
        if (U_FAILURE(status)) throw ConversionError("no weekday names for '" + Escaped(locale.name) + "'");
        int32_t count = 0;
        // The name as it stands alone after the date (Finnish "keskiviikko", not "keskiviikkona").
        const icu::UnicodeString* icuNames = symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, width);
        names.emplace();
        for (int32_t i = 0; i < count; ++i) names->push_back(ToUtf8(icuNames[i]));
    }
    if (static_cast<std::size_t>(weekday) + 1 >= names->size()) {
        throw ConversionError("no weekday names for '" + Escaped(locale.name) + "'");
    }
    return (*names)[weekday + 1];
}

}  // namespace

std::string FormatDate(double dateValue, std::string_view pattern, const DisplayLocale& locale) {
    const CivilDateTime civil = ToCivil(dateValue);
    // Day 0, 1899-12-30, was a Saturday; 0 = Sunday.
    const auto serialDay = static_cast<long long>(DateValueFromCivil(civil.year, civil.month, civil.day));
    const int weekday = static_cast<int>(((serialDay + 6) % 7 + 7) % 7);

    std::string text;
    bool afterHour = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const std::string_view field = pattern.substr(i, run);

        if (field == "yyyy") {
            char year[16];
            std::snprintf(year, sizeof year, "%04d", civil.year);
            text += year;
        } else if (field == "mm") {
            text += TwoDigits(afterHour ? civil.minute : civil.month);
        } else if (field == "dd") {
            text += TwoDigits(civil.day);
        } else if (field == "ddd") {
            text += WeekdayName(weekday, icu::DateFormatSymbols::ABBREVIATED, locale);
        } else if (field == "dddd") {
            text += WeekdayName(weekday, icu::DateFormatSymbols::WIDE, locale);
        } else if (field == "hh") {
            text += TwoDigits(civil.hour);
        } else if (field == "ss") {
            text += TwoDigits(civil.second);
        } else if (c == '/' || c == ':') {
            const std::string& separator = Separator(c, locale);
            for (std::size_t k = 0; k < run; ++k) text += separator;
        } else {
            text += field;
        }
        const bool isField = field == "yyyy" || field == "mm" || field == "dd" || field == "ddd" || field == "dddd" ||
                             field == "hh" || field == "ss";
        if (isField) afterHour = field == "hh";
        i += run;
    }
    return text;
}

std::string TimeText(double dateValue, const DisplayLocale& locale) {
    const CivilDateTime civil = ToCivil(dateValue);
    const icu::DateFormat& format = MediumTime(locale);
    const double millis = ((civil.hour * 60.0 + civil.minute) * 60.0 + civil.second) * 1000.0;
    icu::UnicodeString text;
    format.format(millis, text);
    // ICU puts a narrow or no-break space before "PM"; a plain space reads the same and
    // is what users, screen readers and text tools expect.
    text.findAndReplace(icu::UnicodeString(u'\u202F'), icu::UnicodeString(u' '));
    text.findAndReplace(icu::UnicodeString(u'\u00A0'), icu::UnicodeString(u' '));
    return ToUtf8(text);
}

}  // namespace orvane
