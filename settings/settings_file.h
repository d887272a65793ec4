// The settings file c_style.ini: one line of eleven comma-separated values, read at start-up and
// written at shut-down.
#pragma once

#include <QString>

#include "settings/settings_line.h"
#include "settings/settings_target.h"
#include "settings/settings_values.h"

namespace orvane {

// Reads the first eleven fields and applies them (ApplyFields).
LoadResult LoadSettings(const QString& path, SettingsValues& values, SettingsTarget& strip);

// Writes the settings line with CR LF by ReplaceFile: after any failure, a kill or a power cut the
// file holds the old line or the new one, whole. False when the line was not saved; the strip does
// not say so.
bool SaveSettings(const QString& path, const SettingsSnapshot& strip, const SettingsValues& values);

}  // namespace orvane
