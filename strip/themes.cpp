/*
 * Turns a background and a line set into packed gradient colours, and steps the double-click cycle
 * that picks both. NextTheme moves the counter in StripState and returns a background together
 * with a set that ColourLines can apply. The offset set derives its colours from the background's
 * components, while the black and lavender sets come from fixed tables.
 */
#include "strip/themes.h"

#include <limits>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "strip/random_colour.h"

namespace orvane {
namespace {

// Grey levels of the fixed sets; the lavender sets have a blue of 255.
constexpr std::array<std::int32_t, kGradientLineCount> kBlack = {110, 60, 60, 40, 40, 20, 20};
constexpr std::array<std::int32_t, kGradientLineCount> kLavenderAtStartUp = {188, 148, 148, 138, 138, 128, 128};
constexpr std::array<std::int32_t, kGradientLineCount> kLavenderInCycle = {188, 158, 158, 138, 138, 128, 128};
constexpr std::array<std::int32_t, kGradientLineCount> kOffsets = {50, 40, 40, 30, 30, 10, 10};

// ColorB is a 16-bit integer, so its sum with the offset must stay one.
std::int16_t AddToInt16(std::int16_t value, std::int32_t offset) {
    // Added in 32 bits, so 32767 + 50 gives 32817 and can be tested before the cast. The offsets
    // are positive, so the upper bound is the one a sum can cross.
    const std::int32_t sum = value + offset;
    if (sum > std::numeric_limits<std::int16_t>::max()) throw ConversionError("blue component overflow");
    return static_cast<std::int16_t>(sum);
}

}  // namespace

std::int32_t LineColour(LineSet set, int line, const Background& background) {
    switch (set) {
        case LineSet::kBlack: return Rgb(kBlack[line], kBlack[line], kBlack[line]);
        case LineSet::kLavenderAtStartUp: return Rgb(kLavenderAtStartUp[line], kLavenderAtStartUp[line], 255);
        case LineSet::kLavenderInCycle: return Rgb(kLavenderInCycle[line], kLavenderInCycle[line], 255);
        case LineSet::kOffset: break;
    }
    const std::int32_t offset = kOffsets[line];
    return Rgb(ToInt16(background.red.AsNumber() + offset), ToInt16(background.green.AsNumber() + offset),
               AddToInt16(background.blue, offset));
}

void ColourLines(GradientColours& lines, LineSet set, const Background& background) {
    for (int line = 0; line < kGradientLineCount; ++line) lines[line] = LineColour(set, line, background);
}

LineSet StartUpLineSet(const Background& background) {
    const std::int32_t colour = BackgroundColour(background);
    // Compared after packing, so the way red and green were stored does not matter.
    if (colour == Rgb(0, 0, 0)) return LineSet::kBlack;
    if (colour == Rgb(128, 128, 255)) return LineSet::kLavenderAtStartUp;
    return LineSet::kOffset;
}

Theme NextTheme(StripState& state, RandomSource& random) {
    if (state.themeClicks == 10) {
        // Without this step the counter would stay at 10 and each further double-click would give
        // black again.
        ++state.themeClicks;
        return {Rgb(0, 0, 0), LineSet::kBlack};
    }
    if (state.themeClicks == 20) {
        state.themeClicks = 0;
        return {Rgb(128, 128, 255), LineSet::kLavenderInCycle};
    }
    // The draws go red, green, blue; another order would give other colours from the same random
    // sequence.
    state.background.red = LooseValue::Number(RandomComponent(random));
    state.background.green = LooseValue::Number(RandomComponent(random));
    state.background.blue = static_cast<std::int16_t>(RandomComponent(random));
    ++state.themeClicks;
    return {BackgroundColour(state.background), LineSet::kOffset};
}

}  // namespace orvane
