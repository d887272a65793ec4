/*
 * Turns a double into decimal digits and an exponent, and those back into plain text. Both digit
 * functions let std::to_chars do the rounding in scientific form, and FromScientific takes that
 * text apart. FixedText then places the point by the exponent alone, so it does no rounding of its
 * own.
 */
#include "runtime/decimal_digits.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace orvane {
namespace {

// Reads the scientific text of std::to_chars ("-2.35e+00") into its parts.
DecimalDigits FromScientific(std::string_view text) {
    DecimalDigits d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but not a plus.
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Tested after the trailing zeros are gone, so "0.00e+00" has already shrunk to "0".
    if (digits == "0") return DecimalDigits{};  // zero, sign dropped: -0 reads as 0
    d.digits = digits;
    d.exponent = exponent;
    return d;
}

}  // namespace

DecimalDigits ShortestDigits(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, result.ptr - buffer));
}

DecimalDigits SignificantDigits(double value, int significant) {
    char buffer[64];
    // The precision counts places after the point, hence one less. Rounding may raise the
    // exponent: 9.99 to 2 digits gives "1.0e+01", read as digit 1, exponent 1.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    return FromScientific(std::string_view(buffer, result.ptr - buffer));
}

std::string FixedText(const DecimalDigits& d) {
    std::string text = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        text += "0.";
        // Exponent -4 puts three zeros between the point and the first digit.
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += d.digits;
    } else if (d.exponent + 1 >= count) {
        text += d.digits;
        // Digits "12" with exponent 3 need 3 + 1 - 2 = 2 zeros: "1200".
        text.append(static_cast<std::size_t>(d.exponent + 1 - count), '0');
    } else {
        text += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
        text += '.';
        text += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
    }
    return text;
}

}  // namespace orvane
