/*
 * Pins the face table character by character and the two ways of picking a face from it. The table
 * test counts look-alike accents and wide blanks in each entry, then compares some entries whole.
 * The pick test feeds the same scripted draw to the start-up pick and to the re-roll, which map it
 * to different ranges.
 */
#include "strip/kaomoji.h"

#include <map>

#include <gtest/gtest.h>

#include "tests/strip/strip_fakes.h"

namespace orvane {
namespace {

// Counts matches that do not overlap, stepping past each one by its length in bytes. The piece
// must not be empty, or the search would never move on.
int Count(std::string_view text, std::string_view piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// The look-alike characters, entry by entry: a face typed with the wrong accent or blank reads the same
// on screen but is another text.
TEST(KaomojiTest, EachEntryHasItsOwnAccentsAndBlanks) {
    std::array<std::string, 31> kaomoji;
    for (std::int16_t i = 0; i <= 30; ++i) kaomoji[i] = FaceText(i);
    EXPECT_EQ(kaomoji[0], "");
    // Entries absent from these maps must hold none of that accent, so a new face with one needs a
    // line here.
    const std::map<int, int> grave = {{2, 1}, {5, 2}, {6, 1}, {8, 1}, {9, 1}, {14, 1}, {16, 1}, {20, 1}, {22, 1}};
    const std::map<int, int> wideGrave = {{1, 1},  {5, 1},  {10, 1}, {11, 1}, {25, 1},
                                          {26, 1}, {27, 2}, {29, 1}, {30, 1}};
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Count(kaomoji[i], "`"), grave.contains(i) ? grave.at(i) : 0);
        EXPECT_EQ(Count(kaomoji[i], "｀"), wideGrave.contains(i) ? wideGrave.at(i) : 0);
        EXPECT_EQ(Count(kaomoji[i], "\u3000"), i == 20 || i == 27 ? 1 : 0);
    }
    EXPECT_EQ(kaomoji[1], "ヽ(´ー｀)ノ");
    EXPECT_EQ(kaomoji[7], "(ﾟДﾟ)ﾊｧ? ");
    EXPECT_EQ(kaomoji[17], " (ﾟДﾟ ,) ");
    EXPECT_EQ(kaomoji[20], "（\u3000´_ゝ`）");
    EXPECT_EQ(kaomoji[24], "ヽ(ﾟ∀ﾟ)ﾉ ");
    EXPECT_EQ(kaomoji[27], "(\u3000´∀｀)σ) ´Д｀)ｲﾔｰﾝ");
    EXPECT_EQ(kaomoji[30], kaomoji[11]);
}

struct PickCase {
    double draw;
    std::int16_t first;  // the start-up pick
    std::int16_t again;  // the re-roll
};

TEST(KaomojiTest, TheStartUpPickAvoidsZeroAndTheReRollKeepsIt) {
    // The start-up picks fit floor(draw * 30) with 0 raised to 1: 0.03 gives 0.9, cut to 0, then
    // 1. The re-rolls fit floor(draw * 16), where 0 stays: 0.5 gives 8 and 0.9999 gives 15.
    const PickCase cases[] = {{0.0, 1, 0},    {0.03, 1, 0}, {0.0334, 1, 0},
                              {0.0667, 2, 1}, {0.5, 15, 8}, {0.9999, 29, 15}};
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.draw);
        testing::ScriptedRandom random;
        random.draws = {c.draw, c.draw};
        EXPECT_EQ(FirstFacePick(random), c.first);
        EXPECT_EQ(RerollFace(random), c.again);
        EXPECT_EQ(random.reseeds, 2);  // each pick reseeds first
    }
}

}  // namespace
}  // namespace orvane
