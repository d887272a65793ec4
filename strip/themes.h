// The colour themes of the background and the colours of its seven gradient lines.
#pragma once

#include <cstdint>

#include "runtime/random.h"
#include "settings/strip_state.h"
#include "strip/strip_frame.h"

namespace orvane {

// The gradient lines, in the order their colours are set:
// lne_cent, lne_cent2, lne_cent3, lne_cent4, lne_cent5, lne_Cent6, lne_Cent7.
inline constexpr int kGradientLineCount = static_cast<int>(kGradientLines.size());

enum class LineSet { kBlack, kLavenderAtStartUp, kLavenderInCycle, kOffset };

// The colour of gradient line `line` (0 to 6) in a set. The offset set adds 50, 40, 40, 30, 30, 10, 10
// to the background's components and throws ConversionError when a sum leaves the Int16 range.
std::int32_t LineColour(LineSet set, int line, const Background& background);

// Colours the lines in order. A line whose colour does not convert, and every line after it, keeps
// its colour; the ConversionError goes to the caller.
void ColourLines(GradientColours& lines, LineSet set, const Background& background);

// The set the start-up gradient takes: black for a black background, the start-up lavender for
// lavender (packed values compare, so 300 counts as 255), the offset set otherwise. Throws as
// BackgroundColour does.
LineSet StartUpLineSet(const Background& background);

struct Theme {
    std::int32_t background;
    LineSet lines;
};

// One double-click of the theme cycle: ten random themes, black, nine random, lavender; 21 a turn.
// A random theme draws the background's components; black and lavender leave them as they were.
Theme NextTheme(StripState& state, RandomSource& random);

}  // namespace orvane
