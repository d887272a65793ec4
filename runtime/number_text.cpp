#include "runtime/number_text.h"

#include <cmath>
#include <memory>

#include <unicode/decimfmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "runtime/conversions.h"
#include "runtime/decimal_digits.h"
#include "runtime/icu_text.h"

namespace orvane {
namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Positional text while the exponent lies in -4..significant-1, else the classic
// exponent form with a signed, at least two-digit exponent: "1E+20", "-1.5E-05".
std::string DisplayText(double value, int significant) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const DecimalDigits d = SignificantDigits(value, significant);
    if (d.exponent >= -4 && d.exponent < significant) return FixedText(d);

    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += '.';
        text += d.digits.substr(1);
    }
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

std::string WithSignBlank(bool nonNegative, std::string text) {
    if (nonNegative) text.insert(text.begin(), ' ');
    return text;
}

}  // namespace

std::string NumText(double value) { return DisplayText(value, kDoubleDigits); }
std::string NumText(float value) { return DisplayText(value, kSingleDigits); }
std::string NumText(std::int64_t value) { return std::to_string(value); }

std::string StrText(double value) { return WithSignBlank(value >= 0, NumText(value)); }
std::string StrText(float value) { return WithSignBlank(value >= 0, NumText(value)); }
std::string StrText(std::int64_t value) { return WithSignBlank(value >= 0, NumText(value)); }

// The value enters the pattern as the decimal of its 15 significant digits, the digits a
// double can promise, so the places beyond them show as zeros rather than binary noise.
// The digits are always 0-9, as in every other number of the strip's texts; only the
// separators follow the locale.
std::string FormatNumber(double value, std::string_view pattern, const DisplayLocale& locale) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale latinDigits = IcuLocale(locale);
    latinDigits.setKeywordValue("numbers", "latn", status);
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(latinDigits, status);
    if (U_FAILURE(status)) throw ConversionError("FormatNumber: no number symbols for " + locale.name);
    icu::DecimalFormat format(icu::UnicodeString::fromUTF8(pattern), symbols.release(), status);
    if (U_FAILURE(status)) throw ConversionError("FormatNumber: unusable pattern \"" + std::string(pattern) + "\"");
    format.setRoundingMode(icu::DecimalFormat::kRoundHalfEven);

    const std::string decimal = FixedText(SignificantDigits(value, kDoubleDigits));
    icu::UnicodeString out;
    format.format(icu::StringPiece(decimal), out, nullptr, status);
    if (U_FAILURE(status)) throw ConversionError("FormatNumber: cannot format " + decimal);
    return ToUtf8(out);
}

}  // namespace orvane
