#include "strip/themes.h"

#include <gtest/gtest.h>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "tests/strip/strip_fakes.h"

namespace orvane {
namespace {

std::array<std::int32_t, kGradientLineCount> Lines(LineSet set, const StripRecord& record) {
    std::array<std::int32_t, kGradientLineCount> colours{};
    for (int line = 0; line < kGradientLineCount; ++line) colours[line] = LineColour(set, line, record);
    return colours;
}

std::array<std::int32_t, kGradientLineCount> Greys(std::array<int, kGradientLineCount> levels, int blue) {
    std::array<std::int32_t, kGradientLineCount> colours{};
    for (int line = 0; line < kGradientLineCount; ++line)
        colours[line] = Rgb(levels[line], levels[line], blue < 0 ? levels[line] : blue);
    return colours;
}

StripRecord Background(LooseValue red, LooseValue green, std::int16_t blue) {
    StripRecord record;
    record.ColorR = std::move(red);
    record.ColorG = std::move(green);
    record.ColorB = blue;
    return record;
}

TEST(ThemesTest, TheFixedSets) {
    const StripRecord any;
    EXPECT_EQ(Lines(LineSet::Black, any), Greys({110, 60, 60, 40, 40, 20, 20}, -1));
    EXPECT_EQ(Lines(LineSet::LavenderAtStartUp, any), Greys({188, 148, 148, 138, 138, 128, 128}, 255));
    EXPECT_EQ(Lines(LineSet::LavenderInCycle, any), Greys({188, 158, 158, 138, 138, 128, 128}, 255));
}

TEST(ThemesTest, TheOffsetSetAddsToTheBackgroundAndCapsAt255) {
    const StripRecord record = Background(LooseValue::Number(230), LooseValue::Number(20), 255);
    const auto lines = Lines(LineSet::Offset, record);
    EXPECT_EQ(lines[0], Rgb(255, 70, 255));  // lne_cent
    EXPECT_EQ(lines[1], Rgb(255, 60, 255));
    EXPECT_EQ(lines[3], Rgb(255, 50, 255));
    EXPECT_EQ(lines[5], Rgb(240, 30, 255));  // lne_Cent6
    EXPECT_EQ(lines[6], Rgb(240, 30, 255));
}

TEST(ThemesTest, TheOffsetSetReadsTextFromTheSettingsFileAsNumbers) {
    const StripRecord record = Background(LooseValue::Text("37"), LooseValue::Text("200.5"), 91);
    EXPECT_EQ(LineColour(LineSet::Offset, 0, record), Rgb(87, 250, 141));
    EXPECT_EQ(LineColour(LineSet::Offset, 5, record), Rgb(47, 210, 101));  // 210.5 rounds to the even 210
}

TEST(ThemesTest, AnOffsetThatLeavesTheInt16RangeFails) {
    EXPECT_THROW(LineColour(LineSet::Offset, 0, Background(LooseValue::Text("32720"), LooseValue(), 0)),
                 ConversionError);
    EXPECT_THROW(LineColour(LineSet::Offset, 0, Background(LooseValue(), LooseValue(), 32760)), ConversionError);
    EXPECT_EQ(LineColour(LineSet::Offset, 5, Background(LooseValue(), LooseValue(), 32757)), Rgb(10, 10, 255));
    EXPECT_THROW(LineColour(LineSet::Offset, 0, Background(LooseValue::Text("abc"), LooseValue(), 0)),
                 ConversionError);
}

struct StartUpCase {
    const char* red;
    const char* green;
    std::int16_t blue;
    LineSet set;
};

TEST(ThemesTest, StartUpRecognisesBlackAndLavenderByTheirPackedColour) {
    const StartUpCase cases[] = {
        {"0", "0", 0, LineSet::Black},
        {"128", "128", 255, LineSet::LavenderAtStartUp},
        {"128", "128", 300, LineSet::LavenderAtStartUp},  // 300 shows, and compares, as 255
        {"0", "0", 1, LineSet::Offset},
        {"37", "200", 91, LineSet::Offset},
    };
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(std::string(c.red) + "," + c.green + "," + std::to_string(c.blue));
        EXPECT_EQ(StartUpLineSet(Background(LooseValue::Text(c.red), LooseValue::Text(c.green), c.blue)), c.set);
    }
    EXPECT_EQ(LineColour(LineSet::Offset, 0, Background(LooseValue::Text("0"), LooseValue::Text("0"), 1)),
              Rgb(50, 50, 51));
    EXPECT_THROW(StartUpLineSet(Background(LooseValue::Text("-5"), LooseValue::Text("0"), 0)), ConversionError);
}

TEST(ThemesTest, TwentyOneDoubleClicksMakeATurn) {
    testing::ScriptedRandom random;
    StripRecord record;
    for (int click = 1; click <= 22; ++click) {
        SCOPED_TRACE(click);
        const bool random_theme = click != 11 && click != 21;
        if (random_theme) random.draws = {229.5 / 255, 19.5 / 255, 0.9999};
        const LooseValue redBefore = record.ColorR;
        const Theme theme = NextTheme(record, random);
        if (click == 11) {
            EXPECT_EQ(theme.background, Rgb(0, 0, 0));
            EXPECT_EQ(theme.lines, LineSet::Black);
            EXPECT_EQ(record.ColorR.AsNumber(), redBefore.AsNumber());  // the colour fields stay
            EXPECT_EQ(record.ThemeClicks, 11);
        } else if (click == 21) {
            EXPECT_EQ(theme.background, Rgb(128, 128, 255));
            EXPECT_EQ(theme.lines, LineSet::LavenderInCycle);
            EXPECT_EQ(record.ThemeClicks, 0);
        } else {
            EXPECT_EQ(theme.background, Rgb(230, 20, 255));
            EXPECT_EQ(theme.lines, LineSet::Offset);
            EXPECT_TRUE(random.draws.empty());
            EXPECT_EQ(record.ThemeClicks, click < 21 ? click : click - 21);
        }
    }
    EXPECT_EQ(random.reseeds, 20 * 3);
}

}  // namespace
}  // namespace orvane
