// orvane: the desktop strip.
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "platform/cpu_load.h"
#include "platform/qt_window_system.h"
#include "platform/system_status.h"
#include "probes/memory_probe.h"
#include "probes/utc_clock.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "runtime/random.h"
#include "settings/settings_location.h"
#include "settings/settings_values.h"
#include "strip/session_platform.h"
#include "strip/strip_window.h"

int main(int argc, char** argv) {
    orvane::ChooseXcbUnderWayland();
    QApplication app(argc, argv);
    // Also the title of a message box that has none of its own.
    QApplication::setApplicationName("Orvane");
    // The strip's and the settings dialog's window icon: the menu's scalable icon drawn once at 32
    // pixels. Drawing the SVG would load the SVG plug-in and hand the window manager icons of every
    // size before the strip first shows; read as a PNG by name, Qt's own reader needs no plug-in.
    QImageReader icon(QStringLiteral(":/orvane-32.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    orvane::SystemClock clock;
    orvane::RandomSource random;
    orvane::QtWindowSystem windowSystem;
    orvane::CpuLoad cpu;
    orvane::MeminfoProbe memory;
    orvane::SystemUtcClock utc;
    orvane::SystemStatus system(memory, utc);
    orvane::SettingsValues settings;
    const orvane::StripServices services = {clock,
                                            random,
                                            windowSystem,
                                            cpu,
                                            system,
                                            settings,
                                            orvane::SettingsFilePath(orvane::CurrentSettingsPlaces()),
                                            orvane::DisplayLocale::FromEnvironment()};

    orvane::StripWindow strip(services);
    strip.Load();
    strip.show();
    return app.exec();
}
