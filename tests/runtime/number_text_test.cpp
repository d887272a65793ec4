#include "runtime/number_text.h"
#include "runtime/number_format.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "runtime/conversions.h"

namespace orvane {
namespace {

TEST(NumText, DoubleTable) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {117, "117"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {3.1, "3.1"},
        {0.1 + 0.2, "0.3"},  // 15 digits hide the binary tail
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {2760.0 / 62, "44.5161290322581"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "1E+15"},  // 15 digits round up into the next power
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1.5e20, "1.5E+20"},
        {-1.5e20, "-1.5E+20"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumText(c.value), c.text) << c.text;
    }
}

TEST(NumText, SingleTable) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {3600.0f, "3600"},        {-120.0f, "-120"},       {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},  {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
        {2746.4516f, "2746.452"}, {1e-5f, "1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumText(c.value), c.text) << c.text;
    }
}

TEST(NumText, Integers) {
    EXPECT_EQ(NumText(std::int16_t{-5}), "-5");
    EXPECT_EQ(NumText(0), "0");
    EXPECT_EQ(NumText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

TEST(StrText, BlankBeforeZeroOrMore) {
    EXPECT_EQ(StrText(117), " 117");
    EXPECT_EQ(StrText(-3), "-3");
    EXPECT_EQ(StrText(0), " 0");
    EXPECT_EQ(StrText(std::uint32_t{4000000000u}), " 4000000000");
    EXPECT_EQ(StrText(117.0), " 117");
    EXPECT_EQ(StrText(-0.25), "-0.25");
    EXPECT_EQ(StrText(-0.0), " 0");
    EXPECT_EQ(StrText(1e20), " 1E+20");
    EXPECT_EQ(StrText(2.5f), " 2.5");
}

// A value of at most 15 (single: 7) significant digits comes back as the same text and
// reads back to the same value, in positional and in exponent form.
TEST(NumText, ReadsBackWhereDigitsAllow) {
    std::uint64_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::uint64_t mantissa = (seed >> 11) % 1000000000000000ULL;  // up to 15 digits
        const int exponent = static_cast<int>((seed >> 3) % 60) - 30;
        const double value = ToDouble(std::to_string(mantissa) + "e" + std::to_string(exponent));
        const std::string text = NumText(value);
        EXPECT_EQ(ToDouble(text), value) << text;
        EXPECT_EQ(NumText(ToDouble(text)), text);
    }
    for (float value : {3600.5f, -1234.567f, 0.1f, 1e-10f, 3.4e38f, 8388607.0f}) {
        EXPECT_EQ(ToSingle(NumText(value)), value) << NumText(value);
    }
}

TEST(FormatNumber, PatternTable) {
    const char* const kMoonAge = "###,##0.0000000000000";
    const struct {
        const char* locale;
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {"ja_JP", 5, "00", "05"},
        {"ja_JP", 7, "000", "007"},
        {"ja_JP", 2009, "0000", "2009"},
        {"ja_JP", 12345, "00", "12345"},
        {"ja_JP", 0, "0", "0"},
        {"ja_JP", -5, "00", "-05"},
        {"ja_JP", 2.5, "0", "2"},  // a half goes to the even neighbour here too
        {"ja_JP", 3.5, "0", "4"},
        {"ja_JP", 13.5, kMoonAge, "13.5000000000000"},
        {"ja_JP", 0.5, kMoonAge, "0.5000000000000"},
        {"ja_JP", 23.959183673469386, kMoonAge, "23.9591836734694"},
        // beyond the 15 digits a double holds the places show zeros, not binary noise
        {"ja_JP", 123.45678901234568, kMoonAge, "123.4567890123460"},
        {"ja_JP", 1234567.25, kMoonAge, "1,234,567.2500000000000"},
        {"en_US", 1234567.25, kMoonAge, "1,234,567.2500000000000"},
        {"de_DE", 1234567.25, kMoonAge, "1.234.567,2500000000000"},
        {"de_DE", 13.5, kMoonAge, "13,5000000000000"},
        {"de_DE", 2009, "0000", "2009"},
        // a locale with digits of its own still shows 0-9, like the rest of each text
        {"ar_EG", 2009, "0000", "2009"},
        {"ar_EG", 13.5, kMoonAge, "13.5000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern, DisplayLocale{c.locale}), c.text)
            << c.locale << " " << c.value << " " << c.pattern;
    }
}

// The texts a format gave are kept for the values formatted again, however many values came since.
TEST(FormatNumber, TheSameValueGivesTheSameTextAgain) {
    const DisplayLocale locale{"ja_JP"};
    for (int round = 0; round < 3; ++round) {
        for (int value = -700; value <= 700; ++value) {
            const std::string digits = std::to_string(std::abs(value));
            const std::string text = (value < 0 ? "-" : "") + std::string(digits.size() < 2 ? "0" : "") + digits;
            ASSERT_EQ(FormatNumber(value, "00", locale), text) << round;
        }
    }
    // A negative zero, whatever ICU makes of it, is not taken for zero.
    FormatNumber(-0.0, "0", locale);
    EXPECT_EQ(FormatNumber(0.0, "0", locale), "0");
}

}  // namespace
}  // namespace orvane
