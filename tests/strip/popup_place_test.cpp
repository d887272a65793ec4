// Where the month calendar opens beside the strip, at each edge of a screen and on a second screen.
#include <gtest/gtest.h>

#include "strip/popup_place.h"

namespace orvane {
namespace {

// Checks the placing rule on plain rectangles, with no window or real screen. The popup's left
// edge lines up with the strip's and its top touches the strip's lower edge; without room there it
// goes above, and in the end it is pushed back inside the screen.
TEST(PopupPlaceTest, BesideTheStripAndWholeOnItsScreen) {
    const QSize popup(400, 500);
    const QRect screen(0, 0, 1280, 1024);
    const QRect secondScreen(1280, 0, 1920, 1080);
    struct Case {
        const char* where;
        QRect strip, screen;
        QPoint place;
    };
    // At the bottom edge 1011 + 13 + 500 passes 1024, so the top is 1011 - 500 = 511. With room on
    // neither side it is 600 - 500 = 100, over the strip.
    const Case cases[] = {
        {"under the strip", {201, 315, 537, 13}, screen, {201, 328}},
        {"at the top edge", {201, 0, 537, 13}, screen, {201, 13}},
        {"at the bottom edge: above", {201, 1011, 537, 13}, screen, {201, 511}},
        {"at the right edge", {1000, 315, 280, 13}, screen, {880, 328}},
        {"off the left edge", {-300, 315, 537, 13}, screen, {0, 328}},
        {"room neither under nor above", {201, 300, 537, 13}, QRect(0, 0, 1280, 600), {201, 100}},
        {"a screen smaller than the popup", {0, 0, 240, 13}, QRect(0, 0, 320, 240), {0, 0}},
        {"on the second screen", {1400, 40, 537, 13}, secondScreen, {1400, 53}},
        {"at the second screen's right edge", {2900, 1060, 300, 13}, secondScreen, {2800, 560}},
        {"a panel's strut at the bottom", {201, 900, 537, 13}, QRect(0, 0, 1280, 990), {201, 400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopupPlace(c.strip, popup, c.screen), c.place) << c.where;
    }
}

}  // namespace
}  // namespace orvane
