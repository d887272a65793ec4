#include "runtime/number_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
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
// Only the separators follow the locale; the digits are 0-9. Beside it, the texts it gave: the
// panels format the same few hours, minutes, seconds and dates over and over, and a look-up costs
// far less than ICU's formatting. A bound keeps the texts of a pattern fed ever new values few.
struct KeptFormat {
    std::unique_ptr<icu::DecimalFormat> format;
    std::unordered_map<std::uint64_t, std::string> texts;  // by the bits of the value formatted
};
constexpr std::size_t kKeptTexts = 256;

KeptFormat& PatternFormat(std::string_view pattern, const DisplayLocale& locale) {
    thread_local std::map<std::pair<std::string, std::string>, KeptFormat> formats;
    std::pair<std::string, std::string> key(locale.name, pattern);
    if (const auto found = formats.find(key); found != formats.end()) return found->second;

    UErrorCode status = U_ZERO_ERROR;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(IcuLocale(locale), status);
    if (U_FAILURE(status)) {
        throw ConversionError("FormatNumber: no number symbols for '" + Escaped(locale.name) + "'");
    }
    auto format =
        std::make_unique<icu::DecimalFormat>(icu::UnicodeString::fromUTF8(pattern), symbols.release(), status);
    if (U_FAILURE(status)) throw ConversionError("FormatNumber: unusable pattern \"" + std::string(pattern) + "\"");
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfEven);
    return formats.emplace(std::move(key), KeptFormat{std::move(format), {}}).first->second;
}

}  // namespace

// The value enters the pattern as the decimal of its 15 significant digits, the digits a
// double can promise, so the places beyond them show as zeros rather than binary noise.
std::string FormatNumber(double value, std::string_view pattern, const DisplayLocale& locale) {
    if (!std::isfinite(value)) return NumText(value);
    KeptFormat& kept = PatternFormat(pattern, locale);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (const auto found = kept.texts.find(bits); found != kept.texts.end()) return found->second;
    const std::string decimal = FixedText(SignificantDigits(value, kDoubleDigits));
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out;
    kept.format->format(icu::StringPiece(decimal), out, nullptr, status);
    if (U_FAILURE(status)) throw ConversionError("FormatNumber: cannot format " + decimal);
    if (kept.texts.size() >= kKeptTexts) kept.texts.clear();
    return kept.texts.emplace(bits, ToUtf8(out)).first->second;
}

}  // namespace orvane
