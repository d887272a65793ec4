#include "strip/kaomoji.h"

#include "runtime/conversions.h"

namespace orvane {

void FillKaomoji(std::array<std::string, 31>& kaomoji) {
    for (std::size_t i = 0; i < kKaomojiTable.size(); ++i) kaomoji[i + 1] = kKaomojiTable[i];
}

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
