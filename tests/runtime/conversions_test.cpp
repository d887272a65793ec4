/*
 * Pins down the number rules of the runtime conversions with tables of inputs and results. Numbers
 * and numeric text go through the same rounding, halves to even, and whatever has no value in the
 * target type throws ConversionError instead of being wrapped or cut. Packed colours are the
 * exception at the upper end, where a component that is too large is clamped.
 */
#include "runtime/conversions.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "runtime/colour.h"

namespace orvane {
namespace {

// Rounding is towards minus infinity, not towards zero: cutting off the fraction of -0.5 would
// give 0, not -1.
TEST(Floor, GoesDownForNegatives) {
    EXPECT_EQ(Floor(-0.5), -1.0);
    EXPECT_EQ(Floor(-2.0), -2.0);
    EXPECT_EQ(Floor(2.999), 2.0);
}

// A half goes to the even neighbour, so 1.5 and 2.5 both give 2. The range counts after rounding:
// -32768.5 lies below the smallest 16-bit value but rounds to -32768, which fits.
TEST(ToInt, RoundsHalvesToEven) {
    const struct {
        double in;
        int expected;
    } cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},      {-0.5, 0},        {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt16(c.in), c.expected) << c.in;
        EXPECT_EQ(ToInt32(c.in), c.expected) << c.in;
    }
    EXPECT_EQ(ToInt32(2455000.5), 2455000);
    EXPECT_EQ(ToInt32(2455001.5), 2455002);
}

// Text is rounded like a number, so "2.5" gives 2 and "3.5" gives 4. A leading zero does not mean
// octal: "0255" is 255.
TEST(ToInt, ReadsTextAsDecimalFirst) {
    const struct {
        const char* in;
        int expected;
    } cases[] = {
        {"117", 117}, {" 117 ", 117}, {"-3", -3}, {"+7", 7}, {"2.5", 2}, {"3.5", 4}, {"1e2", 100}, {"0255", 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt16(c.in), c.expected) << c.in;
        EXPECT_EQ(ToInt32(c.in), c.expected) << c.in;
    }
}

TEST(ToInt, FailsOnNoNumberAndOutOfRange) {
    // "32767.5" fails because its half goes to the even 32768, one beyond the largest 16-bit
    // value. "40000" is a fine number that is only too large for this type.
    for (const char* text : {"abc", "", "  ", "12abc", "40000", "32767.5", "-32769"}) {
        EXPECT_THROW(ToInt16(text), ConversionError) << text;
    }
    for (double x : {40000.0, -40000.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(ToInt16(x), ConversionError) << x;
    }
    EXPECT_THROW(ToInt32(3e9), ConversionError);
    // The half rounds up to 2147483648, one too many, while the whole number below is the largest
    // that fits.
    EXPECT_THROW(ToInt32("2147483647.5"), ConversionError);
    EXPECT_EQ(ToInt32("2147483647"), 2147483647);
}

TEST(ToByte, AcceptsOnlyZeroTo255) {
    EXPECT_EQ(ToByte(0), 0);
    EXPECT_EQ(ToByte(255), 255);
    EXPECT_THROW(ToByte(300), ConversionError);
    EXPECT_THROW(ToByte(256), ConversionError);
    EXPECT_THROW(ToByte(-1), ConversionError);
}

TEST(DecimalText, IsNumericTextTable) {
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {"0", true},      {" 12 ", true},   {"\t12\r\n", true}, {"-3.5", true},  {"+.5", true},   {"5.", true},
        {"1E+20", true},  {"1e-5", true},   {"-0", true},       {"", false},     {"   ", false},  {"abc", false},
        {"12abc", false}, {"1 2", false},   {"inf", false},     {"nan", false},  {"0x1A", false}, {"1,000", false},
        {"1,5", false},   {"1.2.3", false}, {"--1", false},     {"+-1", false},  {"e5", false},   {"1e", false},
        {".", false},     {"-", false},     {"1e400", false},   {"１２", false},
    };
    // Both functions must agree on every row: text called numeric converts, and other text throws.
    // So "1e400" is not numeric, being too large for a double, though its form is right.
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumericText(c.text), c.numeric) << '"' << c.text << '"';
        if (c.numeric) {
            EXPECT_NO_THROW(ToDouble(c.text)) << c.text;
        } else {
            EXPECT_THROW(ToDouble(c.text), ConversionError) << c.text;
        }
    }
}

TEST(DecimalText, ReadsValues) {
    EXPECT_EQ(ToDouble(" -3.5 "), -3.5);
    EXPECT_EQ(ToDouble("1E+20"), 1e20);
    EXPECT_EQ(ToDouble("0.1"), 0.1);
    EXPECT_EQ(ToDouble("1e-400"), 0.0);  // below the smallest double: zero, not a failure
    EXPECT_EQ(ToSingle("3600"), 3600.0f);
    EXPECT_EQ(ToSingle("-1234.567"), -1234.567f);
    // Too small for a single, so it becomes zero, just as 1e-400 does for a double.
    EXPECT_EQ(ToSingle("1e-50"), 0.0f);
    EXPECT_THROW(ToSingle("1e39"), ConversionError);  // beyond the largest single
    EXPECT_THROW(ToSingle("top"), ConversionError);
}

TEST(RoundTo, RoundsTheDisplayedDecimalHalfToEven) {
    // Halves are decided on the shortest decimal text of the value: 2.35, 1.005 and 0.125
    // are halves even though their binary values lie slightly off them.
    const struct {
        double x;
        int digits;
        double expected;
    } cases[] = {
        {2.25, 1, 2.2},   {2.35, 1, 2.4},        {2.45, 1, 2.4},     {2.55, 1, 2.6},   {-2.35, 1, -2.4},
        {-2.25, 1, -2.2}, {1.005, 2, 1.0},       {1.015, 2, 1.02},   {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {9.995, 2, 10.0}, {0.05, 1, 0.0},        {0.051, 1, 0.1},    {0.04, 1, 0.0},   {23.96, 0, 24.0},
        {2.5, 0, 2.0},    {3.5, 0, 4.0},         {3.14159, 2, 3.14}, {12.3, 5, 12.3},  {1e20, 2, 1e20},
        {0.0, 3, 0.0},    {29.530589, 2, 29.53}, {0.00049, 3, 0.0},
    };
    // For example, 2.35 to one digit is a half between 2.3 and 2.4 and goes to the even 2.4, and
    // 2.45 goes down to 2.4 as well. 0.05 goes to 0.0, but 0.051 is past the half and gives 0.1.
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTo(c.x, c.digits), c.expected) << c.x << " to " << c.digits;
    }
    EXPECT_THROW(RoundTo(1.5, -1), ConversionError);
}

// The index counts from 1, so with two choices both 0 and 3 are outside and throw.
TEST(Choose, PicksOneBasedAndFailsOutside) {
    EXPECT_EQ(Choose(1, {"大安", "赤口", "先勝"}), "大安");
    EXPECT_EQ(Choose(3, {"大安", "赤口", "先勝"}), "先勝");
    EXPECT_THROW(Choose(0, {"a", "b"}), ConversionError);
    EXPECT_THROW(Choose(3, {"a", "b"}), ConversionError);
}

// Red is the lowest byte, then green, then blue: 128 + 256 * 128 + 65536 * 255 = 16744576.
// Clamping 300 to 255 keeps a large component from spilling into the next byte. A negative one
// throws, whichever place it is in.
TEST(Rgb, PacksClampsAndRejectsNegatives) {
    EXPECT_EQ(Rgb(1, 2, 3), 1 + 256 * 2 + 65536 * 3);
    EXPECT_EQ(Rgb(128, 128, 255), 16744576);
    EXPECT_EQ(Rgb(300, 0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(Rgb(999, 999, 999), 0xFFFFFF);
    EXPECT_THROW(Rgb(-5, 0, 0), ConversionError);
    EXPECT_THROW(Rgb(0, -1, 0), ConversionError);
    EXPECT_THROW(Rgb(0, 0, -1), ConversionError);
}

}  // namespace
}  // namespace orvane
