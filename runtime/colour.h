// Packed RGB colours.
#pragma once

#include <cstdint>

namespace orvane {

// red + 256 x green + 65536 x blue, a component above 255 counting as 255;
// a negative component throws ConversionError.
std::int32_t Rgb(std::int64_t red, std::int64_t green, std::int64_t blue);

}  // namespace orvane
