// The line of c_style.ini: its eleven fields read into the strip's state, and the line built from
// that state. No file access here, so that any bytes at all can be fed through it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/strip_state.h"

namespace orvane {

// How far loading got. Whatever was read before a failure stays; start-up derives the gradient
// only after kApplied.
enum class LoadResult {
    kApplied,       // all eleven fields read
    kNoFile,        // no file, not a plain file, or not readable: nothing read
    kTooFewFields,  // fewer than eleven fields (empty file included): nothing read
    kBadField,      // a field that does not convert, a negative colour component, or an alpha outside 0..255
};

inline constexpr std::size_t kSettingsFieldCount = 11;
using SettingsFields = std::array<std::string, kSettingsFieldCount>;

// The first eleven fields of the file's head. `whole` is false when the file goes on past `head`:
// a field still open where the head ends is then cut off and does not count.
std::optional<SettingsFields> SplitFields(std::string_view head, bool whole);

// Reads the fields into the state in the file's order: colour, info mode, top, left, CPU mode,
// alpha, shadows, mini size, top-most. The first field that does not convert, a negative colour
// component or an alpha outside 0..255 (which the state keeps) ends it as BadField; what was read
// before it stays.
LoadResult Apply(const SettingsFields& fields, StripState& state);

// The settings line with its CR LF.
std::string SettingsLine(const StripState& state);

}  // namespace orvane
