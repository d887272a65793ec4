#include "runtime/twips.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TwipsTest, FifteenTwipsToThePixel) {
    EXPECT_EQ(TwipsToPixels(8010), 534);
    EXPECT_EQ(TwipsToPixels(8055), 537);
    EXPECT_EQ(TwipsToPixels(3015), 201);
    EXPECT_EQ(TwipsToPixels(4725), 315);
    EXPECT_EQ(TwipsToPixels(195), 13);
    EXPECT_EQ(TwipsToPixels(2746.4516), 183);
    EXPECT_EQ(TwipsToPixels(-4725), -315);
    EXPECT_EQ(PixelsToTwips(534), 8010);
    // A place from a hand-edited file stays a number of pixels an int can hold.
    EXPECT_EQ(TwipsToPixels(3e38), 1'000'000'000);
    EXPECT_EQ(TwipsToPixels(-3e38), -1'000'000'000);
}

}  // namespace
}  // namespace orvane
