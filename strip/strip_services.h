// What the strip reads and calls outside itself; the program hands it the real ones, tests fakes.
#pragma once

#include "platform/dyn_data_registry.h"
#include "platform/system_status.h"
#include "platform/window_calls.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "runtime/random.h"
#include "settings/settings_location.h"
#include "settings/settings_values.h"

namespace orvane {

struct StripServices {
    const Clock& clock;
    RandomSource& random;
    WindowCalls& windowCalls;
    DynDataRegistry& registry;  // the CPU statistic
    SystemStatus& system;       // memory status and UTC time
    SettingsValues& settings;
    SettingsFiles settingsFiles;  // where c_style.ini is read and saved
    DisplayLocale locale;
};

}  // namespace orvane
