// The catch drawn at a cast: ranks by their share of the 23 draws, lengths, pay and tension.
#include "facilities/fishing/fish_catch.h"

#include <gtest/gtest.h>

#include <map>

namespace vrpg {
namespace {

// Sorts each draw from 0 to 22 under its letter in rising order, so the lists compare exactly.
// Their sizes, 2 + 2 + 3 + 9 + 4 + 3, add up to 23, so no draw is left without a rank.
TEST(FishCatch, RanksShareTheTwentyThreeDraws) {
    std::map<std::string, std::vector<int>> draws;
    for (int r = 0; r < 23; ++r) draws[FishRankOfDraw(r).letter].push_back(r);
    EXPECT_EQ(draws["S"], (std::vector<int>{1, 13}));
    EXPECT_EQ(draws["A"], (std::vector<int>{0, 3}));
    EXPECT_EQ(draws["B"], (std::vector<int>{2, 11, 15}));
    EXPECT_EQ(draws["C"], (std::vector<int>{6, 8, 10, 14, 16, 18, 19, 20, 22}));
    EXPECT_EQ(draws["D"], (std::vector<int>{4, 7, 12, 17}));
    EXPECT_EQ(draws["E"], (std::vector<int>{5, 9, 21}));
}

// Pay is a share of MaxMoney plus PlusMoney: draw 2 gives 60 + 5 = 65. Exp grows with the hero
// level: the same draw gives 12 x 2 = 24.
TEST(FishCatch, EachRankPaysAndMeasuresItsShare) {
    struct Case {
        int draw;
        float lo, hi;
        int money, exp;
        float tention;
    } cases[] = {
        // MaxLength 100, MaxMoney 100, PlusMoney 5, hero level 2.
        {1, 90, 110, 105, 40, 0.32f}, {0, 75, 90, 85, 32, 0.3f}, {2, 55, 75, 65, 24, 0.22f},
        {6, 30, 55, 45, 16, 0.2f},    {4, 8, 30, 25, 8, 0.17f},
    };
    for (const Case& c : cases) {
        float seenLo = 0, seenHi = 0;
        // The last argument stands in for the random source. It notes the range it is asked for
        // and returns the low end, while the second catch takes the high end, so both limits are
        // checked without chance.
        FishCatch low = MakeFishCatch(FishRankOfDraw(c.draw), 100, 100, 5, 2, [&](float lo, float hi) {
            seenLo = lo;
            seenHi = hi;
            return lo;
        });
        FishCatch high =
            MakeFishCatch(FishRankOfDraw(c.draw), 100, 100, 5, 2, [](float, float hi) { return hi; });
        EXPECT_FLOAT_EQ(seenLo, c.lo) << c.draw;
        EXPECT_FLOAT_EQ(seenHi, c.hi) << c.draw;
        EXPECT_EQ(low.length, static_cast<int>(c.lo)) << c.draw;
        EXPECT_EQ(high.length, static_cast<int>(c.hi)) << c.draw;
        EXPECT_EQ(low.money, c.money) << c.draw;
        EXPECT_EQ(low.exp, c.exp) << c.draw;
        EXPECT_FLOAT_EQ(low.tention, c.tention) << c.draw;
    }
    // Lengths are truncated, never rounded: 0.55 x 87 is 47.85.
    FishCatch b = MakeFishCatch(FishRankOfDraw(2), 87, 100, 5, 1, [](float lo, float) { return lo; });
    EXPECT_EQ(b.length, 47);

    // Junk has no length to draw, so the range function must not be called at all. It still pays
    // 10 + 5 = 15.
    bool drew = false;
    FishCatch junk = MakeFishCatch(FishRankOfDraw(5), 100, 100, 5, 2, [&](float lo, float) {
        drew = true;
        return lo;
    });
    EXPECT_FALSE(drew);
    EXPECT_EQ(junk.rank, "E");
    EXPECT_EQ(junk.length, 0);
    EXPECT_EQ(junk.money, 15);
    EXPECT_EQ(junk.exp, 4);
}

// Blanks around a number are accepted, but trailing letters, empty text and a value too large for
// an int all give 0.
TEST(FishCatch, StoredRecordLengthsAreReadLeniently) {
    struct Case {
        const char* text;
        int length;
    } cases[] = {{"56", 56}, {" 480 ", 480}, {"", 0}, {"12cm", 0}, {"abc", 0}, {"99999999999", 0}};
    for (const Case& c : cases) EXPECT_EQ(RecordLengthOf(c.text), c.length) << c.text;
}

}  // namespace
}  // namespace vrpg
