/*
 * Checks a value that may be unset, a number or text, as read from loosely typed settings. Text is
 * kept as written and is judged only when a number is asked for, so a bad entry fails at its
 * conversion or later, at its use.
 */
#include "runtime/loose_value.h"

#include <gtest/gtest.h>

#include "runtime/colour.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

TEST(LooseValue, UnsetNumberAndTextTable) {
    // Empty text is not the same as unset: both read as "", but only the default-constructed value
    // reports IsUnset.
    const struct {
        LooseValue value;
        bool unset;
        bool holdsNumber;
        const char* text;
    } cases[] = {
        {LooseValue(), true, false, ""},
        {LooseValue::Number(37), false, true, "37"},
        {LooseValue::Number(1.5), false, true, "1.5"},
        {LooseValue::Text("128"), false, true, "128"},
        {LooseValue::Text(" 12 "), false, true, " 12 "},  // kept verbatim
        {LooseValue::Text("-5"), false, true, "-5"},
        {LooseValue::Text("abc"), false, false, "abc"},
        {LooseValue::Text(""), false, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.IsUnset(), c.unset) << c.text;
        EXPECT_EQ(c.value.HoldsNumber(), c.holdsNumber) << c.text;
        EXPECT_EQ(c.value.AsText(), c.text);
    }
}

TEST(LooseValue, NumbersAndTheirFailures) {
    // Unset counts as zero, while text that is no number throws.
    EXPECT_EQ(LooseValue().AsNumber(), 0.0);
    EXPECT_EQ(ToInt16(LooseValue()), 0);
    EXPECT_EQ(ToInt16(LooseValue::Number(37)), 37);
    EXPECT_EQ(ToInt16(LooseValue::Text(" 12 ")), 12);
    EXPECT_EQ(ToInt16(LooseValue::Text("2.5")), 2);
    EXPECT_THROW(LooseValue::Text("abc").AsNumber(), ConversionError);
    EXPECT_THROW(ToInt16(LooseValue::Text("abc")), ConversionError);
    // 40000 is a valid number but lies above 32767, the largest 16-bit value.
    EXPECT_THROW(ToInt16(LooseValue::Text("40000")), ConversionError);
    // a red of -5 read from the settings file fails at the colour, not before
    EXPECT_EQ(ToInt16(LooseValue::Text("-5")), -5);
    // The line above shows that the conversion itself succeeds, so the exception expected here
    // comes from Rgb refusing a negative part.
    EXPECT_THROW(Rgb(ToInt16(LooseValue::Text("-5")), 128, 255), ConversionError);
}

}  // namespace
}  // namespace orvane
