#include "app/session_platform.h"

#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct SessionCase {
    const char* qpaPlatform;
    const char* sessionType;
    const char* waylandDisplay;
    const char* display;
    bool xcb;
};

TEST(SessionPlatformTest, WaylandSessionsRunOnXWaylandUnlessThePlatformIsChosenOrThereIsNone) {
    const SessionCase cases[] = {
        {"", "wayland", "wayland-0", ":0", true},
        {"", "wayland", "", ":0", true},
        {"", "", "wayland-0", ":1", true},
        {"", "x11", "", ":0", false},
        {"", "", "", ":0", false},
        {"", "", "", "", false},
        // No XWayland: Qt's own choice (Wayland) starts, where xcb would not.
        {"", "wayland", "wayland-0", "", false},
        {"", "", "wayland-0", "", false},
        {"wayland", "wayland", "wayland-0", ":0", false},
        {"offscreen", "wayland", "wayland-0", ":0", false},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(std::string(c.qpaPlatform) + "|" + c.sessionType + "|" + c.waylandDisplay + "|" + c.display);
        EXPECT_EQ(ShouldRunOnXcb(c.qpaPlatform, c.sessionType, c.waylandDisplay, c.display), c.xcb);
    }
}

}  // namespace
}  // namespace orvane
