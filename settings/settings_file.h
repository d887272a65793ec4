// The settings file c_style.ini: one line of eleven comma-separated values, read at start-up and
// written at shut-down.
#pragma once

#include <QString>

#include "settings/file_replace.h"
#include "settings/settings_line.h"
#include "settings/settings_location.h"
#include "settings/settings_target.h"
#include "settings/settings_values.h"

namespace orvane {

// Reads the first eleven fields and applies them (ApplyFields). Anything but a plain file reads as
// no file, without waiting on it; a UTF-8 byte-order mark before the line is skipped.
LoadResult LoadSettings(const QString& path, SettingsValues& values, SettingsTarget& strip);

// Writes the settings line with CR LF to files.save by ReplaceFile: after any failure, a kill or a
// power cut the file holds the old line or the new one, whole. When that fails and there is a
// fallback, the line goes there instead, making its folder. False when the line was saved nowhere;
// the strip does not say so.
bool SaveSettings(const SettingsFiles& files, const SettingsSnapshot& strip, const SettingsValues& values,
                  FileCalls& calls);
bool SaveSettings(const SettingsFiles& files, const SettingsSnapshot& strip, const SettingsValues& values);

}  // namespace orvane
