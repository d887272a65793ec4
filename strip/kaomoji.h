// The face texts of the hourly chime and the draws that choose one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/random.h"

namespace orvane {

// Entries 1 to 30 of the face table, in index order (kKaomojiTable[0] is entry 1).
extern const std::array<std::string_view, 30> kKaomojiTable;

// The face of entry `index`: entries 1 to 30 of the table, and the empty text for entry 0.
std::string_view FaceText(std::int16_t index);

// The start-up pick: 1 to 29, where a draw of 0 counts as 1.
std::int16_t FirstFacePick(RandomSource& random);

// The pick after a tick: 0 to 15, 0 being the empty entry.
std::int16_t RerollFace(RandomSource& random);

}  // namespace orvane
