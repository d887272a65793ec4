// Where the strip may stand: kept while its buttons and some background show, else moved whole
// onto the screen nearest it.
#include "strip/reachable_place.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The strip in normal size (537 x 13, cmd_Trans at 518 and cmd_Action at 526) with its corner at x, y.
StripShape Normal(int x, int y) { return {QRect(x, y, 537, 13), QRect(518, 2, 6, 11), QRect(526, 2, 6, 11)}; }

const QRect kSmall(0, 0, 1280, 800);
const QRect kRightOfIt(1280, 0, 1920, 1080);

struct PlaceCase {
    const char* what;
    StripShape strip;
    QList<QRect> screens;
    QPoint place;
};

TEST(ReachablePlaceTest, KeepsAReachablePlaceAndOtherwiseShowsTheStripWhole) {
    const PlaceCase cases[] = {
        {"on the screen", Normal(201, 315), {kSmall}, {201, 315}},
        {"partly off the left, buttons shown", Normal(-400, 315), {kSmall}, {-400, 315}},
        {"partly off the top, buttons shown", Normal(201, -1), {kSmall}, {201, -1}},
        {"across two screens", Normal(1000, 40), {kSmall, kRightOfIt}, {1000, 40}},
        {"far right of a small screen", Normal(13333, 200), {kSmall}, {743, 200}},
        {"below the screen", Normal(201, 5000), {kSmall}, {201, 787}},
        {"buttons off the right edge", Normal(760, 315), {kSmall}, {743, 315}},
        {"far off the left", Normal(-2000, -3000), {kSmall}, {0, 0}},
        {"only a button's end on the screen", Normal(-530, 315), {kSmall}, {0, 315}},
        {"nearest of two screens", Normal(4000, 500), {kSmall, kRightOfIt}, {2663, 500}},
        {"nearest of two screens, listed first", Normal(-2000, 300), {kSmall, kRightOfIt}, {0, 300}},
        {"nearest of two screens, listed last", Normal(-2000, 300), {kRightOfIt, kSmall}, {0, 300}},
        {"the two buttons on two screens", Normal(755, 40), {kSmall, kRightOfIt}, {755, 40}},
        {"overlapping the second screen most", Normal(3100, 1070), {kSmall, kRightOfIt}, {2663, 1067}},
        {"wider than the screen", Normal(900, 10), {QRect(0, 0, 320, 240)}, {-217, 10}},
        {"higher than the screen", Normal(100, 5), {QRect(0, 0, 1280, 10)}, {100, -3}},
        {"no screens", Normal(13333, 200), {}, {13333, 200}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReachablePlace(c.strip, c.screens), c.place);
    }
}

// On a screen narrower than the strip: a place that shows both buttons stays; any other, the first
// run's place among them, puts the strip's right edge on the screen's, both buttons on the screen.
TEST(ReachablePlaceTest, OnANarrowScreenBothButtonsShow) {
    const QRect narrow(0, 0, 320, 200);
    const PlaceCase cases[] = {
        {"the first run's place", Normal(201, 315), {narrow}, {-217, 187}},
        {"both buttons shown, the settings button at the left edge", Normal(-518, 50), {narrow}, {-518, 50}},
        {"both buttons shown", Normal(-300, 50), {narrow}, {-300, 50}},
        {"both buttons shown, the close button at the right edge", Normal(-212, 50), {narrow}, {-212, 50}},
        {"the close button's end off the right edge", Normal(-211, 50), {narrow}, {-217, 50}},
        {"the settings button alone shown", Normal(-100, 50), {narrow}, {-217, 50}},
        {"at the left edge", Normal(0, 0), {narrow}, {-217, 0}},
        {"the settings button's end off the left edge", Normal(-519, 50), {narrow}, {-217, 50}},
        {"mostly on the narrow one of two screens", Normal(100, 100), {narrow, QRect(0, 200, 1280, 800)}, {-217, 100}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReachablePlace(c.strip, c.screens), c.place);
    }
}

// In mini size the buttons move left with the window's right edge.
TEST(ReachablePlaceTest, TheMiniStripKeepsItsPlaceWhileItsButtonsShow) {
    const StripShape mini = {QRect(1100, 100, 240, 13), QRect(225, 2, 6, 11), QRect(232, 2, 6, 11)};
    EXPECT_EQ(ReachablePlace(mini, {kSmall}), QPoint(1040, 100));
    EXPECT_EQ(ReachablePlace({QRect(1030, 100, 240, 13), mini.transButton, mini.actionButton}, {kSmall}),
              QPoint(1030, 100));
}

}  // namespace
}  // namespace orvane
