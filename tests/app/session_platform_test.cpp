/*
 * Checks two choices about Qt's xcb platform. ShouldRunOnXcb is given its four strings from a
 * table, so those cases need no particular environment. SendImagesOverTheConnection works through
 * QT_XCB_NO_MITSHM, which the whole process shares, so its test puts the variable back at the end.
 */
#include "app/session_platform.h"

#include <cstdlib>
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

// The strip's images go over the connection, unless the user asked otherwise.
TEST(SessionPlatformTest, ImagesGoOverTheConnectionUnlessTheUserChose) {
    const char* saved = std::getenv("QT_XCB_NO_MITSHM");
    // Copied before the first change, because unsetenv and setenv may invalidate the pointer from
    // getenv; after this, saved is only compared with null.
    const std::string before = saved == nullptr ? "" : saved;
    unsetenv("QT_XCB_NO_MITSHM");
    SendImagesOverTheConnection();
    EXPECT_STREQ(std::getenv("QT_XCB_NO_MITSHM"), "1");
    // Even "0" counts as the user's choice: the second call must leave it alone.
    setenv("QT_XCB_NO_MITSHM", "0", 1);
    SendImagesOverTheConnection();
    EXPECT_STREQ(std::getenv("QT_XCB_NO_MITSHM"), "0");
    // An unset variable and an empty one both leave before empty, so the pointer decides which to
    // restore.
    if (saved == nullptr) {
        unsetenv("QT_XCB_NO_MITSHM");
    } else {
        setenv("QT_XCB_NO_MITSHM", before.c_str(), 1);
    }
}

}  // namespace
}  // namespace orvane
