// Stage set-up draws, carry limit and the found-weapon window's numbers.
#include <gtest/gtest.h>

#include <set>

#include "stages/carry_limit.h"
#include "stages/found_weapon.h"
#include "stages/point_draw.h"

namespace vrpg {
namespace {

TEST(PointDraw, DrawsDifferentPointsAndStopsWhenThePoolRunsDry) {
    RandomStream random(2);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 2000; ++i) {
        // The pool starts empty and the call fills it with the 5 numbers, then takes out the 3 it
        // draws, which leaves 2.
        std::vector<int> pool;
        auto drawn = DrawDifferent(random, pool, 5, 3);
        ASSERT_EQ(drawn.size(), 3u);
        ASSERT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
        ASSERT_EQ(pool.size(), 2u);
        orders.insert(drawn);
    }
    // 5 * 4 * 3 = 60 ordered choices. With 2000 draws the odds of one staying away are negligible.
    EXPECT_EQ(orders.size(), 60u);  // every ordered choice of 3 out of 5 turns up

    std::vector<int> pool;
    // Asking for 4 out of 2 gives just the 2 there are, and with no points at all the result is
    // empty.
    EXPECT_EQ(DrawDifferent(random, pool, 2, 4).size(), 2u);
    EXPECT_TRUE(DrawDifferent(random, pool, 0, 1).empty());
}

TEST(PointDraw, LevelsAroundTheHeroAreRaisedToOne) {
    RandomStream random(4);
    int ones = 0;
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        // The last two arguments are the reach below and above the hero's level, both ends
        // included: 1 - 2 to 1 + 2 gives five equally likely values before the raise to 1.
        int level = LevelAround(random, 1, 2, 2);
        seen.insert(level);
        ones += level == 1;
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_NEAR(ones / 5000.0, 3.0 / 5.0, 0.03);  // -1, 0 and 1 all become 1
    std::set<int> group;
    // A reach of 2 below and 1 above level 20 gives 18 to 21, where the raise to 1 plays no part.
    for (int i = 0; i < 2000; ++i) group.insert(LevelAround(random, 20, 2, 1));
    EXPECT_EQ(group, (std::set<int>{18, 19, 20, 21}));
}

TEST(CarryLimit, OutfitsThreeAndSevenCarryThirtyPercentMore) {
    // Fractions are cut, not rounded: 55 * 1.3 = 71.5 gives 71, and 25 * 1.3 = 32.5 gives 32.
    EXPECT_EQ(CarryLimit(55, 7), 71);
    EXPECT_EQ(CarryLimit(25, 3), 32);
    EXPECT_EQ(CarryLimit(100, 0), 100);
    EXPECT_EQ(CarryLimit(100, 2), 100);
    // Outfit 2 adds half to the gold, again cut: 11 * 1.5 = 16.5 gives 16. Outfit 3 raises the
    // carry limit but leaves gold alone.
    EXPECT_EQ(GoldWithOutfit(11, 2), 16);
    EXPECT_EQ(GoldWithOutfit(7, 2), 10);
    EXPECT_EQ(GoldWithOutfit(7, 3), 7);
}

TEST(FoundWeapon, GradesFollowTheHerosLevelBands) {
    // The levels sit on both sides of several steps: 5 and 6, 15 and 16, 40 and 41. The weapon
    // grade is fixed by the level, while the shield grade is drawn from a range with both ends
    // included.
    struct Band {
        int level, weapon, shieldLow, shieldHigh;
    } bands[] = {{1, 0, 0, 2},   {5, 0, 0, 2},    {6, 1, 0, 2},   {15, 2, 3, 5},
                 {16, 3, 3, 5},  {25, 4, 6, 8},   {30, 5, 6, 8},  {35, 6, 9, 11},
                 {40, 7, 9, 11}, {41, 8, 11, 12}, {45, 8, 11, 12}};
    RandomStream random(9);
    for (const Band& b : bands) {
        std::set<int> shields;
        for (int i = 0; i < 300; ++i) {
            EquipmentGrade g = RollEquipmentGrade(random, b.level);
            ASSERT_EQ(g.weaponIndex, b.weapon) << b.level;
            shields.insert(g.shieldIndex);
        }
        EXPECT_EQ(*shields.begin(), b.shieldLow) << b.level;
        EXPECT_EQ(*shields.rbegin(), b.shieldHigh) << b.level;
        // The lowest and highest grades are checked above; a count equal to the width of the range
        // shows that no grade between them is left out.
        EXPECT_EQ(static_cast<int>(shields.size()), b.shieldHigh - b.shieldLow + 1) << b.level;
    }
}

TEST(FoundWeapon, RolledValuesStayWithinTheRowsRanges) {
    RandomStream random(6);
    WeaponDataList::Param weapon;
    weapon.MinAttack = 0.5f, weapon.MaxAttack = 0.8f, weapon.MinCritical = 3, weapon.MaxCritical = 5;
    weapon.MinPrice = 100, weapon.MaxPrice = 120;
    ShieldDataList::Param shield;
    shield.MinDefence = 0.9f, shield.MaxDefence = 1.2f, shield.MinSkillPoint = 0.011f,
    shield.MaxSkillPoint = 0.039f;
    shield.MinPrice = 7, shield.MaxPrice = 7;
    std::set<int> criticals;
    int capped = 0;
    for (int i = 0; i < 1000; ++i) {
        // The row's attack values are factors on the 40 passed in: 40 * 0.5 = 20 and 40 * 0.8 =
        // 32.
        FoundWeaponValues w = RollWeaponValues(random, weapon, 40);
        ASSERT_GE(w.attack, 20);
        ASSERT_LE(w.attack, 32);
        ASSERT_TRUE(w.price >= 100 && w.price <= 120);
        criticals.insert(w.critical);
        FoundShieldValues s = RollShieldValues(random, shield);
        ASSERT_GE(s.defence, 0.9f);
        ASSERT_LE(s.defence, 1.0f);  // a range beyond 1 is offered as 100%
        capped += s.defence == 1.0f;
        // Cutting a second time changes nothing, so the value already has two decimals.
        ASSERT_EQ(s.defence, CutToHundredths(s.defence));
        // The row's 0.011 to 0.039 is cut down to 0.01 to 0.03.
        ASSERT_TRUE(s.skillPoint >= 0.01f && s.skillPoint <= 0.03f);
        ASSERT_EQ(s.price, 7);
    }
    EXPECT_EQ(criticals, (std::set<int>{3, 4, 5}));
    // Two thirds of the range 0.9 to 1.2 lie above 1, so about 667 of the 1000 rolls are capped.
    EXPECT_GT(capped, 500);
}

// The found value is green when higher, red when lower and white when equal.
TEST(FoundWeapon, ComparisonTextsColourTheFoundValue) {
    EXPECT_EQ(CompareWeaponAttack(5, 9), "5  >>  <color=#099802>9</color>");
    EXPECT_EQ(CompareWeaponAttack(9, 5), "9  >>  <color=#EB1A1A>5</color>");
    EXPECT_EQ(CompareWeaponAttack(5, 5), "5  >>  <color=#FFFFFF>5</color>");
    // Critical is shown doubled, as a percentage: 5 becomes 10% and 7 becomes 14%.
    EXPECT_EQ(CompareCritical(5, 7), "10<size=15>%</size>  >>  <color=#099802>14<size=15>%</size></color>");
    EXPECT_EQ(CompareShieldDefence(0.55f, 0.61f),
              "55<size=15>%</size>  >>  <color=#099802>61<size=15>%</size></color>");
    // Skill points are shown times 1000, so 0.02 reads 20%, whereas defence above is shown times
    // 100.
    EXPECT_EQ(CompareSkillPoint(0.02f, 0.01f),
              "20<size=15>%</size>  >>  <color=#EB1A1A>10<size=15>%</size></color>");
    EXPECT_EQ(GeneralNumber(0.125f), "0.125");
    EXPECT_EQ(GeneralNumber(1234567.0f), "1234567");
    // Cut, not rounded: rounding would give 0.68.
    EXPECT_EQ(CutToHundredths(0.6789f), 0.67f);
    EXPECT_EQ(CutToHundredths(1.2345f), 1.23f);
}

}  // namespace
}  // namespace vrpg
