// The settings flow behind the strip's button cmd_Trans: show frm_Custom, then apply what it left.
#pragma once

#include "settings/settings_target.h"
#include "settings/settings_values.h"

namespace orvane {

// Takes the strip out of the top-most band, hands its place to the dialog in gStripLeft and gStripTop,
// shows the dialog, then applies alpha, shadows and top-most, however the dialog was closed.
void RunSettingsFlow(SettingsValues& values, SettingsTarget& strip);

}  // namespace orvane
