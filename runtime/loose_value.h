// A value that is unset, a number, or a text kept verbatim (colour components read from the settings file).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace orvane {

class LooseValue {
public:
    LooseValue() = default;
    static LooseValue Number(double value);
    static LooseValue Text(std::string text);

    bool IsUnset() const;
    // A number, or a text that IsNumericText accepts; an unset value holds none.
    bool HoldsNumber() const;
    // Its number: unset reads as 0; a text that is no number throws ConversionError.
    double AsNumber() const;
    // NumText of a number, the text unchanged, or "" when unset.
    std::string AsText() const;

private:
    std::variant<std::monostate, double, std::string> value_;
};

std::int16_t ToInt16(const LooseValue& value);

}  // namespace orvane
