// The settings file c_style.ini: one line of eleven comma-separated values, read at start-up and
// written at shut-down.
#pragma once

#include <QString>

#include "settings/file_replace.h"
#include "settings/settings_line.h"
#include "settings/settings_location.h"
#include "settings/strip_state.h"

namespace orvane {

// Reads the first eleven fields into the state (Apply). Anything but a plain file reads as
// no file, without waiting on it; a UTF-8 byte-order mark before the line is skipped.
LoadResult LoadSettings(const QString& path, StripState& state);

// Writes the state's settings line with CR LF to files.save by ReplaceFile: after any failure, a kill or a
// power cut the file holds the old line or the new one, whole. When that fails and there is a
// fallback, the line goes there instead, making its folder. False when the line was saved nowhere,
// which the strip says on standard error.
bool SaveSettings(const SettingsFiles& files, const StripState& state, FileCalls& calls);
bool SaveSettings(const SettingsFiles& files, const StripState& state);

}  // namespace orvane
