// The colour themes of the background and the colours of its seven gradient lines.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/random.h"
#include "strip/strip_record.h"

namespace orvane {

// The gradient lines, in the order their colours are set:
// lne_cent, lne_cent2, lne_cent3, lne_cent4, lne_cent5, lne_Cent6, lne_Cent7.
inline constexpr int kGradientLineCount = 7;

enum class LineSet { Black, LavenderAtStartUp, LavenderInCycle, Offset };

// Rgb(ToInt16(ColorR), ToInt16(ColorG), ColorB); throws ConversionError for a component that is
// no number or negative.
std::int32_t BackgroundColour(const StripRecord& record);

// The colour of gradient line `line` (0 to 6) in a set. The offset set adds 50, 40, 40, 30, 30, 10, 10
// to the background fields and throws ConversionError when a sum leaves the Int16 range.
std::int32_t LineColour(LineSet set, int line, const StripRecord& record);

// The set the start-up gradient takes: black for a black background, the start-up lavender for
// lavender (packed values compare, so 300 counts as 255), the offset set otherwise. Throws as
// BackgroundColour does.
LineSet StartUpLineSet(const StripRecord& record);

struct Theme {
    std::int32_t background;
    LineSet lines;
};

// One double-click of the theme cycle: ten random themes, black, nine random, lavender; 21 a turn.
// A random theme draws ColorR, ColorG and ColorB; black and lavender leave them as they were.
Theme NextTheme(StripRecord& record, RandomSource& random);

}  // namespace orvane
