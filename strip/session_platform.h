// Under Wayland a client can neither keep itself on top nor place itself, so the strip runs on
// XWayland unless the user chose a platform.
#pragma once

#include <string_view>

namespace orvane {

// True when QT_QPA_PLATFORM is unset or empty and the session is Wayland
// (XDG_SESSION_TYPE "wayland", or WAYLAND_DISPLAY set).
bool ShouldRunOnXcb(std::string_view qpaPlatform, std::string_view sessionType, std::string_view waylandDisplay);

// Sets QT_QPA_PLATFORM to xcb when ShouldRunOnXcb holds for this process's environment.
// Call before the application object is made.
void ChooseXcbUnderWayland();

}  // namespace orvane
