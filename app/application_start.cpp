#include "app/application_start.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/escaped_text.h"

namespace orvane {
namespace {

// The display Qt opens: that of -display (or --display) NAME, else $DISPLAY.
std::string DisplayName(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-display" || argument == "--display") return argv[i + 1];
    }
    const char* display = std::getenv("DISPLAY");
    return display == nullptr ? std::string() : std::string(display);
}

// What Qt says while the application object is made, passed on once it is made: a failed start
// says it all in one line.
struct StartMessage {
    QtMsgType type;
    const char* file;  // the context's texts are Qt's static strings
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<StartMessage>* startMessages = nullptr;
std::string startDisplay;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        startMessages->push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // The only fatal message while the application object is made: no platform plug-in could start.
    const std::string line = startDisplay.empty() ? "orvane: cannot open display: DISPLAY is not set\n"
                                                  : "orvane: cannot open display '" + Escaped(startDisplay) + "'\n";
    std::fputs(line.c_str(), stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    std::vector<StartMessage> messages;
    startMessages = &messages;
    startDisplay = DisplayName(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    startMessages = nullptr;
    for (const StartMessage& m : messages) {
        // Qt looks in the runtime folder for a Flatpak sandbox's marker as it starts, and warns where
        // XDG_RUNTIME_DIR is unset (cron, ssh, a bare X session): nothing the strip needs.
        if (m.text.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")) continue;
        previous(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    }
    return application;
}

}  // namespace orvane
