// The line of c_style.ini: its eleven fields read into the strip, and the line built from the strip's
// state. No file access here, so that any bytes at all can be fed through it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/loose_value.h"
#include "settings/settings_target.h"
#include "settings/settings_values.h"

namespace orvane {

// How far loading got. Whatever was applied before a failure stays applied; start-up derives the
// gradient only after Applied.
enum class LoadResult {
    Applied,       // all eleven fields applied
    NoFile,        // no file, not a plain file, or not readable: nothing applied
    TooFewFields,  // fewer than eleven fields (empty file included): nothing applied
    BadField,      // a field that does not convert, a negative colour component, or a value the strip refuses
};

inline constexpr std::size_t kSettingsFieldCount = 11;
using SettingsFields = std::array<std::string, kSettingsFieldCount>;

// The first eleven fields of the file's head. `whole` is false when the file goes on past `head`:
// a field still open where the head ends is then cut off and does not count.
std::optional<SettingsFields> SplitFields(std::string_view head, bool whole);

// Applies the fields in the file's order: colour, info mode, top, left, CPU mode, alpha, shadows,
// mini size, top-most. A ConversionError thrown by the target (ApplyAlpha with an alpha outside
// 0..255) also ends loading as BadField.
LoadResult ApplyFields(const SettingsFields& fields, SettingsValues& values, SettingsTarget& strip);

// The strip state that shut-down writes beside the settings values.
struct SettingsSnapshot {
    LooseValue colorR;
    LooseValue colorG;
    std::int16_t colorB = 0;
    std::int32_t shownColour = 0;  // Rgb of the colour Picture1 shows now
    std::int16_t infoMode = 0;
    float top = 0;   // twips
    float left = 0;  // twips
    std::int16_t cpuMode = 0;
};

// The settings line with its CR LF.
std::string SettingsLine(const SettingsSnapshot& strip, const SettingsValues& values);

}  // namespace orvane
