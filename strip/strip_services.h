// What the strip reads and calls outside itself; the program hands it the real ones, tests fakes.
#pragma once

#include "platform/cpu_load.h"
#include "platform/system_status.h"
#include "platform/window_system.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "runtime/random.h"
#include "settings/settings_location.h"
#include "settings/settings_values.h"

namespace orvane {

struct StripServices {
    const Clock& clock;
    RandomSource& random;
    WindowSystem& windowSystem;
    CpuLoad& cpu;
    SystemStatus& system;  // memory status and UTC time
    SettingsValues& settings;
    SettingsFiles settingsFiles;  // where c_style.ini is read and saved
    DisplayLocale locale;
};

}  // namespace orvane
