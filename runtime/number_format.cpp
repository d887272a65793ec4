#include "runtime/number_format.h"

#include <cmath>
#include <memory>

#include <unicode/decimfmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "runtime/conversions.h"
#include "runtime/decimal_digits.h"
#include "runtime/icu_text.h"
#include "runtime/number_text.h"

namespace orvane {

// The value enters the pattern as the decimal of its 15 significant digits, the digits a
// double can promise, so the places beyond them show as zeros rather than binary noise.
// The digits are always 0-9, as in every other number of the strip's texts; only the
// separators follow the locale.
std::string FormatNumber(double value, std::string_view pattern, const DisplayLocale& locale) {
    if (!std::isfinite(value)) return NumText(value);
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
