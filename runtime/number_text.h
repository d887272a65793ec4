// Shortest decimal texts of numbers, and the numeric display patterns.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/display_locale.h"

namespace orvane {

// Shortest text: "-" for negatives, no decimal point for whole values,
// at most 7 significant digits for a single and 15 for a double.
std::string NumText(double value);
std::string NumText(float value);
std::string NumText(std::int64_t value);
template <std::integral T>
std::string NumText(T value) { return NumText(static_cast<std::int64_t>(value)); }

// As NumText, with one leading blank before a value that is zero or positive.
std::string StrText(double value);
std::string StrText(float value);
std::string StrText(std::int64_t value);
template <std::integral T>
std::string StrText(T value) { return StrText(static_cast<std::int64_t>(value)); }

// Patterns: "0", "00", "000", "0000" (zero-padded integer) and
// "###,##0.0000000000000" (grouped with the locale's separator, 13 decimals).
std::string FormatNumber(double value, std::string_view pattern, const DisplayLocale& locale);

}  // namespace orvane
