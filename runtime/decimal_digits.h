// The decimal digits of a double, shared by rounding, number texts and number patterns.
// Internal to the runtime libraries.
#pragma once

#include <string>

namespace orvane {

// A finite value as sign, digits and exponent: d1.d2d3... x 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits = "0";  // no trailing zeros; "0" for zero
    int exponent = 0;          // power of ten of the first digit
};

// The significant digits a double can promise.
inline constexpr int kDoubleDigits = 15;

// The shortest digits that read back to the same double.
DecimalDigits ShortestDigits(double value);
// The value rounded to at most `significant` digits (trailing zeros dropped).
DecimalDigits SignificantDigits(double value, int significant);

// Plain positional text, never an exponent: "-0.00012", "1200", "3.5".
std::string FixedText(const DecimalDigits& d);

}  // namespace orvane
