#include "runtime/number_format.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/unistr.h>

#include "runtime/conversions.h"
#include "runtime/decimal_digits.h"
#include "runtime/escaped_text.h"
#include "runtime/icu_text.h"
#include "runtime/number_text.h"

namespace orvane {
namespace {

// The format of one pattern in one locale, made on first use and kept: making it costs far more
// than formatting with it, and neither the locale nor the pattern changes while the program runs.
// Only the separators follow the locale; the digits are 0-9.
const icu::DecimalFormat& PatternFormat(std::string_view pattern, const DisplayLocale& locale) {
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<icu::DecimalFormat>> formats;
    std::pair<std::string, std::string> key(locale.name, pattern);
    if (const auto found = formats.find(key); found != formats.end()) return *found->second;

    UErrorCode status = U_ZERO_ERROR;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(IcuLocale(locale), status);
    if (U_FAILURE(status)) {
        throw ConversionError("FormatNumber: no number symbols for '" + Escaped(locale.name) + "'");
    }
    auto format =
        std::make_unique<icu::DecimalFormat>(icu::UnicodeString::fromUTF8(pattern), symbols.release(), status);
    if (U_FAILURE(status)) throw ConversionError("FormatNumber: unusable pattern \"" + std::string(pattern) + "\"");
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfEven);
    return *formats.emplace(std::move(key), std::move(format)).first->second;
}

}  // namespace

// The value enters the pattern as the decimal of its 15 significant digits, the digits a
// double can promise, so the places beyond them show as zeros rather than binary noise.
std::string FormatNumber(double value, std::string_view pattern, const DisplayLocale& locale) {
    if (!std::isfinite(value)) return NumText(value);
    const icu::DecimalFormat& format = PatternFormat(pattern, locale);
    const std::string decimal = FixedText(SignificantDigits(value, kDoubleDigits));
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out;
    format.format(icu::StringPiece(decimal), out, nullptr, status);
    if (U_FAILURE(status)) throw ConversionError("FormatNumber: cannot format " + decimal);
    return ToUtf8(out);
}

}  // namespace orvane
