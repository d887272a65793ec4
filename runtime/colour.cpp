/*
 * Packs three colour components into one integer, refusing negative ones.
 */
#include "runtime/colour.h"

#include <algorithm>

#include "runtime/conversions.h"

namespace orvane {

std::int32_t Rgb(std::int64_t red, std::int64_t green, std::int64_t blue) {
    if (red < 0 || green < 0 || blue < 0) throw ConversionError("Rgb: negative component");
    // Clamping before the narrowing cast keeps a huge component from wrapping: 300 becomes 255.
    const auto clamp = [](std::int64_t c) { return static_cast<std::int32_t>(std::min<std::int64_t>(c, 255)); };
    return clamp(red) + 256 * clamp(green) + 65536 * clamp(blue);
}

}  // namespace orvane
