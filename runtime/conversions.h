// Number and text conversions whose results show in the strip's texts and settings file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvane {

// A conversion that cannot give a result: text that is no number, or a value out of range.
// Start-up and the window operations catch it at their one recovery point.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Greatest whole number not above x.
double Floor(double x);

// Nearest integer, a half going to the even neighbour; text is read as a decimal number first.
std::int16_t ToInt16(double x);
std::int16_t ToInt16(std::string_view text);
std::int32_t ToInt32(double x);
std::int32_t ToInt32(std::string_view text);

// The same value when it lies in 0..255.
std::uint8_t ToByte(std::int64_t value);

// The decimal number the text spells (blanks around it allowed).
float ToSingle(std::string_view text);
double ToDouble(std::string_view text);

// x rounded to `digits` decimals, a half going to the even neighbour.
double RoundTo(double x, int digits);

// True when the text spells a decimal number; empty or blank text is not a number.
bool IsNumericText(std::string_view text);

// The element at a 1-based index.
std::string Choose(int index, std::initializer_list<std::string_view> items);

}  // namespace orvane
