/*
 * Keeps a number or text as it was given and converts it when asked, so text that is no number can
 * be stored and fails first in AsNumber.
 */
#include "runtime/loose_value.h"

#include "runtime/conversions.h"
#include "runtime/number_text.h"

namespace orvane {

LooseValue LooseValue::Number(double value) {
    LooseValue loose;
    loose.value_ = value;
    return loose;
}

LooseValue LooseValue::Text(std::string text) {
    LooseValue loose;
    loose.value_ = std::move(text);
    return loose;
}

bool LooseValue::IsUnset() const { return std::holds_alternative<std::monostate>(value_); }

bool LooseValue::HoldsNumber() const {
    if (std::holds_alternative<double>(value_)) return true;
    // The text is examined on every call; the outcome is not kept.
    if (const auto* text = std::get_if<std::string>(&value_)) return IsNumericText(*text);
    return false;
}

double LooseValue::AsNumber() const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    if (const auto* text = std::get_if<std::string>(&value_)) return ToDouble(*text);
    // An unset value reads as 0 although HoldsNumber is false, so callers that must tell them
    // apart ask first.
    return 0.0;
}

std::string LooseValue::AsText() const {
    if (const auto* number = std::get_if<double>(&value_)) return NumText(*number);
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    return "";
}

std::int16_t ToInt16(const LooseValue& value) { return ToInt16(value.AsNumber()); }

}  // namespace orvane
