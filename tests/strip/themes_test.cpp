/*
 * Checks the colours of the gradient lines for each line set, the choice of a set at start-up, and
 * the turn of themes that double clicks step through. Small helpers build a background and a whole
 * array of line colours, so that a test can compare all lines in one expectation. The fixed sets
 * are compared with literal levels, while the offset set is worked out from the background's
 * components. The click test carries one state through 22 calls, so its clicks depend on their
 * order.
 */
#include "strip/themes.h"

#include <gtest/gtest.h>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "tests/strip/strip_fakes.h"

namespace orvane {
namespace {

GradientColours Lines(LineSet set, const Background& background) {
    GradientColours colours{};
    ColourLines(colours, set, background);
    return colours;
}

// A negative blue makes blue follow the grey level of its line; zero or more is used as the blue
// of every line.
std::array<std::int32_t, kGradientLineCount> Greys(std::array<int, kGradientLineCount> levels, int blue) {
    std::array<std::int32_t, kGradientLineCount> colours{};
    for (int line = 0; line < kGradientLineCount; ++line)
        colours[line] = Rgb(levels[line], levels[line], blue < 0 ? levels[line] : blue);
    return colours;
}

Background Components(LooseValue red, LooseValue green, std::int16_t blue) {
    return {std::move(red), std::move(green), blue};
}

TEST(ThemesTest, TheFixedSets) {
    const Background any;
    EXPECT_EQ(Lines(LineSet::kBlack, any), Greys({110, 60, 60, 40, 40, 20, 20}, -1));
    EXPECT_EQ(Lines(LineSet::kLavenderAtStartUp, any), Greys({188, 148, 148, 138, 138, 128, 128}, 255));
    EXPECT_EQ(Lines(LineSet::kLavenderInCycle, any), Greys({188, 158, 158, 138, 138, 128, 128}, 255));
}

TEST(ThemesTest, TheOffsetSetAddsToTheBackgroundAndCapsAt255) {
    const Background background = Components(LooseValue::Number(230), LooseValue::Number(20), 255);
    const auto lines = Lines(LineSet::kOffset, background);
    EXPECT_EQ(lines[0], Rgb(255, 70, 255));  // lne_cent
    EXPECT_EQ(lines[1], Rgb(255, 60, 255));
    EXPECT_EQ(lines[3], Rgb(255, 50, 255));
    EXPECT_EQ(lines[5], Rgb(240, 30, 255));  // lne_Cent6
    EXPECT_EQ(lines[6], Rgb(240, 30, 255));
}

TEST(ThemesTest, TheOffsetSetReadsTextFromTheSettingsFileAsNumbers) {
    const Background background = Components(LooseValue::Text("37"), LooseValue::Text("200.5"), 91);
    // Green is 200.5 + 50 = 250.5, which rounds to the even 250.
    EXPECT_EQ(LineColour(LineSet::kOffset, 0, background), Rgb(87, 250, 141));
    EXPECT_EQ(LineColour(LineSet::kOffset, 5, background), Rgb(47, 210, 101));  // 210.5 rounds to the even 210
}

TEST(ThemesTest, AnOffsetThatLeavesTheInt16RangeFails) {
    // 32720 + 50 = 32770 is past 32767, so the sum fails before the cap at 255 could apply.
    EXPECT_THROW(LineColour(LineSet::kOffset, 0, Components(LooseValue::Text("32720"), LooseValue(), 0)),
                 ConversionError);
    EXPECT_THROW(LineColour(LineSet::kOffset, 0, Components(LooseValue(), LooseValue(), 32760)), ConversionError);
    // 32757 + 10 = 32767 just fits and is then capped; the empty red and green count as 0.
    EXPECT_EQ(LineColour(LineSet::kOffset, 5, Components(LooseValue(), LooseValue(), 32757)), Rgb(10, 10, 255));
    EXPECT_THROW(LineColour(LineSet::kOffset, 0, Components(LooseValue::Text("abc"), LooseValue(), 0)),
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
        {"0", "0", 0, LineSet::kBlack},
        {"128", "128", 255, LineSet::kLavenderAtStartUp},
        {"128", "128", 300, LineSet::kLavenderAtStartUp},  // 300 shows, and compares, as 255
        {"0", "0", 1, LineSet::kOffset},
        {"37", "200", 91, LineSet::kOffset},
    };
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(std::string(c.red) + "," + c.green + "," + std::to_string(c.blue));
        EXPECT_EQ(StartUpLineSet(Components(LooseValue::Text(c.red), LooseValue::Text(c.green), c.blue)), c.set);
    }
    // A blue of 1 is enough to leave the black set, so the offset of 50 gives 50, 50 and 51.
    EXPECT_EQ(LineColour(LineSet::kOffset, 0, Components(LooseValue::Text("0"), LooseValue::Text("0"), 1)),
              Rgb(50, 50, 51));
    // A negative component throws, unlike one above 255, which is capped.
    EXPECT_THROW(StartUpLineSet(Components(LooseValue::Text("-5"), LooseValue::Text("0"), 0)), ConversionError);
}

TEST(ThemesTest, TwentyOneDoubleClicksMakeATurn) {
    testing::ScriptedRandom random;
    StripState state;
    for (int click = 1; click <= 22; ++click) {
        SCOPED_TRACE(click);
        const bool random_theme = click != 11 && click != 21;
        // Times 255 the draws are 229.5, 19.5 and 254.97, which give the components 230, 20 and
        // 255.
        if (random_theme) random.draws = {229.5 / 255, 19.5 / 255, 0.9999};
        const LooseValue redBefore = state.background.red;
        const Theme theme = NextTheme(state, random);
        if (click == 11) {
            EXPECT_EQ(theme.background, Rgb(0, 0, 0));
            EXPECT_EQ(theme.lines, LineSet::kBlack);
            EXPECT_EQ(state.background.red.AsNumber(), redBefore.AsNumber());  // the colour fields stay
            EXPECT_EQ(state.themeClicks, 11);
        } else if (click == 21) {
            EXPECT_EQ(theme.background, Rgb(128, 128, 255));
            EXPECT_EQ(theme.lines, LineSet::kLavenderInCycle);
            EXPECT_EQ(state.themeClicks, 0);
        } else {
            EXPECT_EQ(theme.background, Rgb(230, 20, 255));
            EXPECT_EQ(theme.lines, LineSet::kOffset);
            EXPECT_TRUE(random.draws.empty());
            // Click 21 set the count back to 0, so click 22 starts the next turn at 1.
            EXPECT_EQ(state.themeClicks, click < 21 ? click : click - 21);
        }
    }
    // Of the 22 clicks, 20 are random, with one reseed for each of three components.
    EXPECT_EQ(random.reseeds, 20 * 3);
}

}  // namespace
}  // namespace orvane
