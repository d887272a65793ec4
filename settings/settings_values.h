// The program-wide settings values shared by the strip, its window operations and the settings dialog.
#pragma once

#include <cstdint>

namespace orvane {

struct SettingsValues {
    std::int16_t gAlpha = 0;      // 0 = opaque; otherwise the strip's alpha (1 faint .. 255 fully opaque)
    std::int16_t gShadow = 0;     // 0 = shadow copies hidden; any other value = shown (start-up sets 1 before reading)
    std::int16_t gMiniSize = 0;   // 1 = mini width; any value but 0 also means the compact clock line
    std::int16_t gTopMost = 0;    // 1 = always on top
    std::int32_t gStripLeft = 0;  // twips, handed to the settings dialog; not in the file
    std::int32_t gStripTop = 0;
};

}  // namespace orvane
