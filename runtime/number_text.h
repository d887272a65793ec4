// Shortest decimal texts of numbers.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Shortest text: "-" for negatives, no decimal point for whole values,
// at most 7 significant digits for a single and 15 for a double.
std::string NumText(double value);
std::string NumText(float value);
std::string NumText(std::int64_t value);
template <std::integral T>
std::string NumText(T value) {
    return NumText(static_cast<std::int64_t>(value));
}

// As NumText, with one leading blank before a value that is zero or positive.
std::string StrText(double value);
std::string StrText(float value);
std::string StrText(std::int64_t value);
template <std::integral T>
std::string StrText(T value) {
    return StrText(static_cast<std::int64_t>(value));
}

}  // namespace orvane
