/*
 * Settles two of Qt's environment variables before Qt reads them. The choice of platform is a
 * function of its four arguments alone; only its caller touches the environment.
 */
#include "app/session_platform.h"

#include <cstdlib>

namespace orvane {
namespace {

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

bool ShouldRunOnXcb(std::string_view qpaPlatform, std::string_view sessionType, std::string_view waylandDisplay,
                    std::string_view display) {
    if (!qpaPlatform.empty() || display.empty()) return false;
    return sessionType == "wayland" || !waylandDisplay.empty();
}

void ChooseXcbUnderWayland() {
    if (ShouldRunOnXcb(Env("QT_QPA_PLATFORM"), Env("XDG_SESSION_TYPE"), Env("WAYLAND_DISPLAY"), Env("DISPLAY"))) {
        // Overwriting is needed because the variable may be set but empty, which counts as no
        // choice.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

// The final 0 keeps any value already there.
void SendImagesOverTheConnection() { setenv("QT_XCB_NO_MITSHM", "1", 0); }

}  // namespace orvane
