// The strip's state: what the settings file holds, what the settings dialog changes and what the
// user's double-clicks count. A plain value: the settings are read into it, the panels read it, and
// shut-down saves it.
#pragma once

#include <cstdint>

#include "runtime/loose_value.h"

namespace orvane {

// The background colour's components as the settings file gave them or a random theme drew them.
// A black or lavender theme paints the background without touching them.
struct Background {
    LooseValue red;
    LooseValue green;
    std::int16_t blue = 0;
};

// Rgb(ToInt16(red), ToInt16(green), blue): a component above 255 counts as 255. Throws
// ConversionError for a component that is no number or is negative.
std::int32_t BackgroundColour(const Background& background);

// What the settings dialog shows and changes.
struct StripOptions {
    std::int16_t alpha = 0;     // 0: opaque; 1 (faint) to 255 (fully opaque): translucent
    std::int16_t shadows = 1;   // 0: the black shadow copies hidden; any other value: shown
    std::int16_t miniSize = 0;  // 1: the narrow strip; any value but 0: the compact clock line
    std::int16_t topMost = 0;   // 1: always on top
};

// The strip's width: as designed until a size is applied, then the normal or the mini width.
enum class StripWidth { kDesign, kNormal, kMini };

StripWidth WidthFor(std::int16_t miniSize);

// The strip's top-left corner on the screen, in pixels.
struct StripPlace {
    int left = 201;
    int top = 315;
};

struct StripState {
    Background background;
    std::int32_t shownColour = 0x800000;  // the colour the background shows, packed; 0, 0, 128 as designed
    std::int16_t infoMode = 0;            // 0 to 5; any other value shows the time left
    std::int16_t cpuMode = 0;             // 0: the clock; any other value: the processor load
    StripPlace place;
    StripOptions options;
    StripWidth width = StripWidth::kDesign;
    std::int16_t themeClicks = 0;  // double-clicks on the background, counted by the theme cycle
    std::int16_t faceIndex = 0;    // the face of the next hourly chime
    std::int64_t freeBytes = 0;    // free memory as the info panel last read it, for the compact clock line
};

}  // namespace orvane
