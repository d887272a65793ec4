// Places and sizes are kept in twips; the screen counts logical pixels (Qt scales those for HiDPI).
#pragma once

#include <algorithm>
#include <cmath>

namespace orvane {

inline constexpr double kTwipsPerPixel = 15.0;

// The nearest pixel: 8010 twips give 534, 4725 give 315, 2746.45 give 183. A place from a hand-edited
// settings file may be anything; it is held to a billion pixels either way so it stays an int.
inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(std::clamp(twips / kTwipsPerPixel, -1e9, 1e9)));
}

inline double PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace orvane
