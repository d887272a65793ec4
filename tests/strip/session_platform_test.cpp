/*
 * Checks, through fixed inputs and expected results, when the strip should run on xcb and how
 * twips become pixels. Both functions are called directly with plain values, so no window or
 * environment variable is needed.
 */
#include "strip/session_platform.h"

#include <gtest/gtest.h>

#include "strip/twips.h"

namespace orvane {
namespace {

struct SessionCase {
    const char* qpaPlatform;
    const char* sessionType;
    const char* waylandDisplay;
    bool xcb;
};

TEST(SessionPlatformTest, WaylandSessionsRunOnXWaylandUnlessThePlatformIsChosen) {
    // Either Wayland sign is enough, the session type or the display name, but a platform already
    // chosen wins over both.
    const SessionCase cases[] = {
        {"", "wayland", "wayland-0", true},
        {"", "wayland", "", true},
        {"", "", "wayland-0", true},
        {"", "x11", "", false},
        {"", "", "", false},
        {"wayland", "wayland", "wayland-0", false},
        {"offscreen", "wayland", "wayland-0", false},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(std::string(c.qpaPlatform) + "|" + c.sessionType + "|" + c.waylandDisplay);
        EXPECT_EQ(ShouldRunOnXcb(c.qpaPlatform, c.sessionType, c.waylandDisplay), c.xcb);
    }
}

TEST(TwipsTest, FifteenTwipsToThePixel) {
    EXPECT_EQ(TwipsToPixels(8010), 534);
    EXPECT_EQ(TwipsToPixels(8055), 537);
    EXPECT_EQ(TwipsToPixels(3015), 201);
    EXPECT_EQ(TwipsToPixels(4725), 315);
    EXPECT_EQ(TwipsToPixels(195), 13);
    // About 183.1 pixels, so the fraction is dropped.
    EXPECT_EQ(TwipsToPixels(2746.4516), 183);
    EXPECT_EQ(TwipsToPixels(-4725), -315);
    // A place from a hand-edited file stays a number of pixels an int can hold.
    EXPECT_EQ(TwipsToPixels(3e38), 1'000'000'000);
    EXPECT_EQ(TwipsToPixels(-3e38), -1'000'000'000);
}

}  // namespace
}  // namespace orvane
