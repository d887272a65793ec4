/*
 * Sorts the arguments after the program name into one StripRequest, and supplies the texts and the
 * exit status for a start that only prints. The parser goes through the arguments once, left to
 * right, and stops early only at a usage error. Of Qt's options it checks the names and steps over
 * the values, keeping the display alone, which StripDisplay later prefers to the environment.
 */
#include "app/strip_arguments.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "generated/version.h"
#include "runtime/escaped_text.h"

namespace orvane {
namespace {

// The options QGuiApplication and QApplication take out of the command line themselves, with one
// dash or two; those of the first list take a value, as the next argument or after "=".
constexpr std::array<std::string_view, 11> kQtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "display",
    "style",           "stylesheet",         "session"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

bool Lists(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

StripRequest ParseStripArguments(std::span<const std::string_view> arguments) {
    StripRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            // The first of --help and --version wins, and reading goes on, so "--help bogus" is
            // still a usage error.
            if (request.kind == StripRequest::Kind::kRun) request.kind = StripRequest::Kind::kHelp;
            continue;
        }
        if (argument == "--version") {
            if (request.kind == StripRequest::Kind::kRun) request.kind = StripRequest::Kind::kVersion;
            continue;
        }
        std::string_view name = argument;
        if (name.starts_with("--")) {
            name.remove_prefix(2);
        } else if (name.starts_with("-")) {
            name.remove_prefix(1);
        }
        const std::size_t equals = name.find('=');
        const bool hasValue = equals != std::string_view::npos;
        if (hasValue) name = name.substr(0, equals);
        if (name != argument && Lists(kQtOptionsWithValue, name)) {
            // Without "=", find gives npos, and npos + 1 wraps to 0: the value is then the whole
            // argument until the next one replaces it below.
            std::string_view value = argument.substr(argument.find('=') + 1);
            if (!hasValue) {
                if (i + 1 == arguments.size()) {
                    return {StripRequest::Kind::kUsageError, "option " + Escaped(argument) + " needs a value", {}};
                }
                // The next argument is the value whatever it looks like: in "-qwindowtitle --help"
                // no help is asked for.
                value = arguments[++i];
            }
            if (name == "display") request.display = value;
            continue;
        }
        // With no "=" here, the name differs from the argument only if dashes were removed, so a
        // bare "reverse" is refused, as is "-reverse=1".
        if (name != argument && !hasValue && Lists(kQtFlags, name)) continue;
        return {StripRequest::Kind::kUsageError, "unknown argument " + Escaped(argument), {}};
    }
    return request;
}

std::string StripDisplay(const StripRequest& request) {
    // An empty value, as from "-display=", counts as not given.
    if (!request.display.empty()) return request.display;
    const char* display = std::getenv("DISPLAY");
    return display ? display : "";
}

std::string StripHelpText() {
    return "Usage: orvane [--help | --version]\n"
           "A thin strip on the desktop that shows the time beside Japanese calendar and moon information.\n"
           "It takes no options of its own; Qt's options, such as -platform xcb, go to Qt.\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
}

std::string StripVersionText() { return "orvane " ORVANE_VERSION "\n"; }

int WriteStripText(std::string_view text) {
    // Output is buffered, so a full disk may show only at the flush.
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "orvane: write error: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace orvane
