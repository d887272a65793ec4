// orvane: the desktop strip.
#include <csignal>

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "platform/cpu_load.h"
#include "platform/qt_window_system.h"
#include "platform/system_status.h"
#include "probes/memory_probe.h"
#include "probes/utc_clock.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "runtime/random.h"
#include "settings/file_replace.h"
#include "settings/settings_location.h"
#include "settings/settings_values.h"
#include "strip/session_platform.h"
#include "strip/strip_window.h"

int main(int argc, char** argv) {
    // A file-size limit then fails the write with EFBIG, and the strip ends normally without its save.
    std::signal(SIGXFSZ, SIG_IGN);
    orvane::ChooseXcbUnderWayland();
    QApplication app(argc, argv);
    // Also the title of a message box that has none of its own.
    QApplication::setApplicationName("Orvane");
    // The strip's and the settings dialog's window icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvane.svg")));

    orvane::SystemClock clock;
    orvane::RandomSource random;
    orvane::QtWindowSystem windowSystem;
    orvane::CpuLoad cpu;
    orvane::MeminfoProbe memory;
    orvane::SystemUtcClock utc;
    orvane::SystemStatus system(memory, utc);
    orvane::SettingsValues settings;
    const orvane::SettingsFiles settingsFiles = orvane::ChooseSettingsFiles(orvane::CurrentSettingsPlaces());
    // A save cut off by a kill leaves its temporary file; the next start clears it away.
    orvane::RemoveReplaceLeftovers(QFile::encodeName(settingsFiles.save).toStdString());
    const orvane::StripServices services = {clock,
                                            random,
                                            windowSystem,
                                            cpu,
                                            system,
                                            settings,
                                            settingsFiles,
                                            orvane::DisplayLocale::FromEnvironment()};

    orvane::StripWindow strip(services);
    strip.Load();
    strip.show();
    return app.exec();
}
