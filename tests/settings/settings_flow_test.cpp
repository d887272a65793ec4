#include "settings/settings_flow.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "fake_strip.h"

namespace orvane::testing {

namespace {

TEST(SettingsFlow, LeavesTheTopMostBandHandsThePlaceOverThenAppliesTheResults) {
    FakeStrip strip;
    strip.left = 3015.5f;  // halves go to the even neighbour
    strip.top = 4724.5f;
    SettingsValues values;
    values.gTopMost = 1;
    SettingsValues seenByDialog;
    strip.onShowDialog = [&] {
        seenByDialog = values;
        values.gAlpha = 200;
        values.gShadow = 0;
    };
    RunSettingsFlow(values, strip);
    EXPECT_EQ(seenByDialog.gStripLeft, 3016);
    EXPECT_EQ(seenByDialog.gStripTop, 4724);
    EXPECT_EQ(strip.log, "topmost=0 dialog alpha=200 shadows=0 topmost=1");
}

// Whatever gAlpha the dialog leaves (an untouched one can come from a hand-edited file), the flow
// never fails: 0 and values the window cannot take leave the strip opaque.
TEST(SettingsFlow, AlphaAfterTheDialog) {
    struct Case {
        std::int16_t alpha;
        const char* log;
    };
    for (const Case& c : {Case{0, "topmost=0 dialog opaque shadows=1 topmost=0"},
                          Case{60, "topmost=0 dialog alpha=60 shadows=1 topmost=0"},
                          Case{255, "topmost=0 dialog alpha=255 shadows=1 topmost=0"},
                          Case{300, "topmost=0 dialog opaque shadows=1 topmost=0"},
                          Case{-5, "topmost=0 dialog opaque shadows=1 topmost=0"}}) {
        FakeStrip strip;
        SettingsValues values;
        values.gShadow = 1;
        values.gAlpha = c.alpha;
        RunSettingsFlow(values, strip);
        EXPECT_EQ(strip.log, c.log) << "gAlpha " << c.alpha;
    }
}

TEST(SettingsFlow, APlaceBeyondTheInt32RangeKeepsTheLastOneForTheDialog) {
    FakeStrip strip;
    strip.left = 1e10f;
    strip.top = -1e10f;
    SettingsValues values;
    values.gStripLeft = 77;
    values.gStripTop = 88;
    RunSettingsFlow(values, strip);
    EXPECT_EQ(values.gStripLeft, 77);
    EXPECT_EQ(values.gStripTop, 88);
}

}  // namespace
}  // namespace orvane::testing
