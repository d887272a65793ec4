// Which info mode the menu ticks, and how many steps of the panel reach the one chosen.
#include <gtest/gtest.h>

#include "strip/strip_menu_items.h"

namespace orvane {
namespace {

TEST(StripMenuItemsTest, TheTickedModeIsTheOneWhoseTextShows) {
    for (std::int16_t mode = 0; mode <= 4; ++mode) EXPECT_EQ(ShownInfoMode(mode), mode);
    for (std::int16_t mode : {5, 6, 9, -1, -32768, 32767}) EXPECT_EQ(ShownInfoMode(mode), 5);
}

TEST(StripMenuItemsTest, StepsToAModeGoRoundTheCycle) {
    struct Case {
        std::int16_t from;
        int wanted, steps;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 5, 5}, {5, 0, 1}, {4, 3, 5}, {9, 5, 0}, {9, 0, 1}, {9, 4, 5}, {-1, 5, 0}, {32767, 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InfoModeSteps(c.from, c.wanted), c.steps) << c.from << " to " << c.wanted;
    }
}

}  // namespace
}  // namespace orvane
