#include "runtime/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "runtime/decimal_digits.h"

namespace orvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A decimal number that from_chars can read: no leading "+", and whether its magnitude
// is below one (to tell an underflow from an overflow).
struct DecimalSyntax {
    std::string_view number;
    bool belowOne = false;
};

// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits], nothing else: no hex,
// no "inf"/"nan", no thousands separators, "." as the decimal point in every locale.
std::optional<DecimalSyntax> ReadDecimalSyntax(std::string_view text) {
    text = TrimBlanks(text);
    DecimalSyntax syntax;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int integerDigits = 0;  // significant digits before the point
    bool seenNonZero = false;
    int leadingFractionZeros = 0;
    std::size_t digitCount = 0;
    while (i < text.size() && IsDigit(text[i])) {
        if (text[i] != '0') seenNonZero = true;
        if (seenNonZero) ++integerDigits;
        ++i;
        ++digitCount;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            if (text[i] != '0') seenNonZero = true;
            if (!seenNonZero) ++leadingFractionZeros;
            ++i;
            ++digitCount;
        }
    }
    if (digitCount == 0) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == exponentStart) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    const int order = integerDigits > 0 ? integerDigits + exponent : -leadingFractionZeros + exponent;
    syntax.belowOne = order <= 0;
    syntax.number = text.front() == '+' ? text.substr(1) : text;
    return syntax;
}

template <typename Real>
std::optional<Real> ReadDecimal(std::string_view text) {
    const auto syntax = ReadDecimalSyntax(text);
    if (!syntax) return std::nullopt;
    Real value{};
    const char* first = syntax->number.data();
    const char* last = first + syntax->number.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large to hold is no number.
        if (!syntax->belowOne) return std::nullopt;
        return syntax->number.front() == '-' ? -Real{0} : Real{0};
    }
    if (result.ec != std::errc{} || result.ptr != last) return std::nullopt;
    return value;
}

double RoundHalfEven(double x) {
    double whole = std::floor(x);
    const double fraction = x - whole;  // exact: x and its floor share the exponent range
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole;
}

template <typename Int>
Int ToIntHalfEven(double x, const char* what) {
    if (!std::isfinite(x)) throw ConversionError(std::string(what) + ": not a finite number");
    const double rounded = RoundHalfEven(x);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        throw ConversionError(std::string(what) + ": out of range");
    }
    return static_cast<Int>(rounded);
}

}  // namespace

double Floor(double x) { return std::floor(x); }

std::int16_t ToInt16(double x) { return ToIntHalfEven<std::int16_t>(x, "ToInt16"); }
std::int16_t ToInt16(std::string_view text) { return ToInt16(ToDouble(text)); }
std::int32_t ToInt32(double x) { return ToIntHalfEven<std::int32_t>(x, "ToInt32"); }
std::int32_t ToInt32(std::string_view text) { return ToInt32(ToDouble(text)); }

std::uint8_t ToByte(std::int64_t value) {
    if (value < 0 || value > 255) throw ConversionError("ToByte: out of range");
    return static_cast<std::uint8_t>(value);
}

float ToSingle(std::string_view text) {
    // Read straight into a float: going through a double would round twice.
    const auto value = ReadDecimal<float>(text);
    if (!value) throw ConversionError("ToSingle: not a number: \"" + std::string(text) + "\"");
    return *value;
}

double ToDouble(std::string_view text) {
    const auto value = ReadDecimal<double>(text);
    if (!value) throw ConversionError("ToDouble: not a number: \"" + std::string(text) + "\"");
    return *value;
}

// Rounds the decimal the value displays as (its shortest digits), not its binary expansion:
// 2.35 is held as 2.35000000000000008882 but rounds as the decimal 2.35, a half, to 2.4.
double RoundTo(double x, int digits) {
    if (digits < 0) throw ConversionError("RoundTo: negative digit count");
    if (!std::isfinite(x) || x == 0.0) return x;
    const DecimalDigits d = ShortestDigits(x);
    const long keep = static_cast<long>(d.exponent) + digits + 1;  // digits at or above 10^-digits
    if (keep >= static_cast<long>(d.digits.size())) return x;
    if (keep < 0) return 0.0;

    std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
    const std::string_view rest = std::string_view(d.digits).substr(static_cast<std::size_t>(keep));
    // The shortest digits end in a non-zero digit, so "5" alone is an exact half.
    const bool lastKeptOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
    const bool up = rest[0] > '5' || (rest[0] == '5' && (rest.size() > 1 || lastKeptOdd));
    if (up) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) return 0.0;

    const std::string text = (d.negative ? "-" : "") + kept + "e" + std::to_string(-digits);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

bool IsNumericText(std::string_view text) { return ReadDecimal<double>(text).has_value(); }

std::string Choose(int index, std::initializer_list<std::string_view> items) {
    if (index < 1 || static_cast<std::size_t>(index) > items.size()) {
        throw ConversionError("Choose: no item at index " + std::to_string(index));
    }
    return std::string(items.begin()[index - 1]);
}

}  // namespace orvane
