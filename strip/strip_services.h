// What the strip reads and calls outside itself; the program hands it the real ones, tests fakes.
#pragma once

#include "platform/window_system.h"
#include "probes/cpu_load.h"
#include "probes/memory_probe.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "runtime/random.h"
#include "settings/settings_dialog.h"
#include "settings/settings_location.h"

namespace orvane {

struct StripServices {
    const Clock& clock;  // local and UTC time
    RandomSource& random;
    WindowSystem& windowSystem;
    CpuLoad& cpu;
    MemoryProbe& memory;
    SettingsFiles settingsFiles;  // where c_style.ini is read and saved
    DisplayLocale locale;
    MessageShower showMessage = ShowMessageBox;  // the settings dialog's refusals
};

}  // namespace orvane
