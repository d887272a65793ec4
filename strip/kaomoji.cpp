/*
 * Looks up face texts by one-based index and draws new indexes, reseeding the random source before
 * each draw.
 */
#include "strip/kaomoji.h"

#include "runtime/conversions.h"

namespace orvane {

// An index below 0 or above 30 makes at() throw std::out_of_range.
std::string_view FaceText(std::int16_t index) { return index == 0 ? std::string_view() : kKaomojiTable.at(index - 1); }

std::int16_t FirstFacePick(RandomSource& random) {
    random.Reseed();
    const auto index = static_cast<std::int16_t>(Floor(random.Random() * 30));
    return index == 0 ? std::int16_t{1} : index;
}

std::int16_t RerollFace(RandomSource& random) {
    random.Reseed();
    return static_cast<std::int16_t>(Floor(random.Random() * 16));
}

}  // namespace orvane
