// What the strip asks of Qt's platform before Qt starts. Under Wayland a client can neither keep
// itself on top nor place itself, so the strip runs on XWayland when there is one, unless the user
// chose a platform.
#pragma once

#include <string_view>

namespace orvane {

// True when QT_QPA_PLATFORM is unset or empty, the session is Wayland (XDG_SESSION_TYPE "wayland",
// or WAYLAND_DISPLAY set) and an X display is there to run on (DISPLAY set). Without XWayland the
// strip stays on Wayland rather than fail to start.
bool ShouldRunOnXcb(std::string_view qpaPlatform, std::string_view sessionType, std::string_view waylandDisplay,
                    std::string_view display);

// Sets QT_QPA_PLATFORM to xcb when ShouldRunOnXcb holds for this process's environment.
// Call before the application object is made.
void ChooseXcbUnderWayland();

// Has Qt send the window's pixels to the X server over the connection rather than through shared
// memory (QT_XCB_NO_MITSHM), unless the user set that variable. For a strip this small shared memory
// saves no copying worth having, while Qt waits for the server, a round trip, before it paints again
// where it painted last: a third of the strip's wake-ups and an eighth of its processor time.
// Call before the application object is made.
void SendImagesOverTheConnection();

}  // namespace orvane
