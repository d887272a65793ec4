// orvane: the desktop strip.
#include <csignal>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QSessionManager>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "app/application_start.h"
#include "app/ending_signals.h"
#include "app/save_at_exit.h"
#include "app/session_platform.h"
#include "app/strip_arguments.h"
#include "app/strip_instance.h"
#include "platform/qt_window_system.h"
#include "probes/cpu_load.h"
#include "probes/memory_probe.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "runtime/random.h"
#include "settings/file_replace.h"
#include "settings/settings_file.h"
#include "settings/settings_location.h"
#include "strip/strip.h"

int main(int argc, char** argv) {
    // Before the application object, so that --help needs no display.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const orvane::StripRequest request = orvane::ParseStripArguments(arguments);
    switch (request.kind) {
        case orvane::StripRequest::Kind::kHelp: return orvane::WriteStripText(orvane::StripHelpText());
        case orvane::StripRequest::Kind::kVersion: return orvane::WriteStripText(orvane::StripVersionText());
        case orvane::StripRequest::Kind::kUsageError:
            std::cerr << "orvane: " << request.error << " (see orvane --help)\n";
            return 2;
        case orvane::StripRequest::Kind::kRun: break;
    }

    // A file-size limit then fails the write with EFBIG, and the strip ends normally without its save.
    std::signal(SIGXFSZ, SIG_IGN);
    // An X server that went away then fails the next write with EPIPE, and Qt ends the strip as for
    // any broken connection, with the save on the way out; SIGPIPE would end it on the spot, unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    orvane::ChooseXcbUnderWayland();
    orvane::SendImagesOverTheConnection();
    // The threads Qt starts block the signals that end the strip for good: only this thread ever takes one.
    std::optional<orvane::EndingSignalsBlocked> inQtsThreads(std::in_place);
    const std::unique_ptr<QApplication> app = orvane::StartApplication(argc, argv);
    // Also the title of a message box that has none of its own.
    QApplication::setApplicationName("Orvane");
    // The strip's and the settings dialog's window icon: the menu's scalable icon drawn once at 32
    // pixels. Drawing the SVG would load the SVG plug-in and hand the window manager icons of every
    // size before the strip first shows; read as a PNG by name, Qt's own reader needs no plug-in.
    QImageReader icon(QStringLiteral(":/orvane-32.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    const orvane::SettingsFiles settingsFiles = orvane::ChooseSettingsFiles(orvane::CurrentSettingsPlaces());
    orvane::StripInstance instance(settingsFiles.save, orvane::StripGuardFolders(), orvane::StripDisplay(request));
    // A second start waits here for the strip that runs; Ctrl+C still ends it at once.
    inQtsThreads.reset();
    const orvane::ClaimResult claim = instance.Claim();
    if (claim.kind != orvane::ClaimResult::Kind::kThisStrip)
        return orvane::ReportRunningStrip(claim, settingsFiles.save);
    // From here on a signal is answered by the strip's shut-down, once the event loop runs.
    orvane::EndingSignals endingSignals;
    // A save cut off by a kill leaves its temporary file; the next start clears it away. Only once
    // this strip owns the file, so that no running strip's save is touched.
    orvane::RemoveReplaceLeftovers(QFile::encodeName(settingsFiles.save).toStdString());

    orvane::SystemClock clock;
    orvane::RandomSource random;
    orvane::QtWindowSystem windowSystem;
    orvane::CpuLoad cpu;
    orvane::MeminfoProbe memory;
    const orvane::StripServices services = {
        clock, random, windowSystem, cpu, memory, settingsFiles, orvane::DisplayLocale::FromEnvironment()};

    orvane::Strip strip(services);
    const auto saveUnsaved = [&strip, &settingsFiles] {
        if (const std::optional<orvane::StripState> state = strip.UnsavedState()) {
            orvane::SaveSettings(settingsFiles, *state);
        }
    };
    const orvane::SaveAtExit displayLossSave(saveUnsaved);
    endingSignals.Answer([&strip] { strip.ShutDown(); });
    // At logout the session manager asks for the data first and may still cancel; the strip then
    // runs on with its settings saved. The window's close at the session's end shuts it down.
    QObject::connect(app.get(), &QGuiApplication::commitDataRequest, &strip,
                     [&saveUnsaved](QSessionManager&) { saveUnsaved(); });
    // The strip keeps no session of its own to be restarted with.
    QObject::connect(app.get(), &QGuiApplication::saveStateRequest, &strip,
                     [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
    strip.Load();
    strip.Window().show();
    QObject::connect(&instance, &orvane::StripInstance::FrontWanted, &strip.Window(),
                     &orvane::StripWindow::BringToFront);
    return QApplication::exec();
}
