// The settings file c_style.ini: one line of eleven comma-separated values, read at start-up and
// written at shut-down.
#pragma once

#include <cstdint>

#include <QString>

#include "runtime/loose_value.h"
#include "settings/settings_target.h"
#include "settings/settings_values.h"

namespace orvane {

// How far LoadSettings got. Whatever was applied before a failure stays applied; start-up derives the
// gradient only after Applied.
enum class LoadResult {
    Applied,       // all eleven fields applied
    NoFile,        // no file, not a plain file, or not readable: nothing applied
    TooFewFields,  // fewer than eleven fields (empty file included): nothing applied
    BadField,      // a field that does not convert, a negative colour component, or a value the strip refuses
};

// Reads the first eleven fields and applies them in the file's order: colour, info mode, top, left,
// CPU mode, alpha, shadows, mini size, top-most. A ConversionError thrown by the target (ApplyAlpha with
// an alpha outside 0..255) also ends loading as BadField.
LoadResult LoadSettings(const QString& path, SettingsValues& values, SettingsTarget& strip);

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

// Writes the settings line with CR LF, replacing the file only once the whole line is written.
// A failed write leaves the previous file as it was and says nothing. The one exception is a
// writable file in a folder that takes no new files: it is written in place.
void SaveSettings(const QString& path, const SettingsSnapshot& strip, const SettingsValues& values);

}  // namespace orvane
