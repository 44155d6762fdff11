// The outfit table: which outfit switches on which effect, and the arithmetic of each.
#include "combat/health/armor_bonus.h"

#include <gtest/gtest.h>

#include "combat/party/hero_damage_rules.h"

namespace vrpg {
namespace {

using namespace armor_bonus;

// Calls each function with an outfit and notes whether the result differs from the plain one,
// giving one flag per row; the whole array is then compared with the table. A missing effect and
// an unwanted one both fail, since rows not listed must stay false.
TEST(ArmorBonus, EachOutfitSwitchesOnItsOwnRowsAndNoOthers) {
    // One letter per row that an outfit changes, in this order.
    enum Row {
        kRun,
        kDogBite,
        kDogSteal,
        kGolemHit,
        kGolemHp,
        kCritical,
        kMp,
        kCarry,
        kBottle,
        kRecovery,
        kNpcShot,
        kBullet,
        kGold,
        kRivalDog,
        kRivalHeal,
        // Stays last, as it gives the length of the flag arrays; a new row goes above it and needs
        // its own line in the lambda, or its flag stays false.
        kRows
    };
    // Some functions are compared with their result for outfit 0, while those that adjust a given
    // value are compared with that value. An input of 100 is large enough for a small percentage
    // to survive the cut to a whole number.
    auto changed = [](int outfit) {
        std::array<bool, kRows> on{};
        on[kRun] = RunSpeed(outfit, false) != RunSpeed(0, false);
        on[kDogBite] = DogBite(outfit, 3, 100, 5) != DogBite(0, 3, 100, 5) ||
                       DogHitAfterSteals(outfit, 3, 100, 5) != DogHitAfterSteals(0, 3, 100, 5);
        on[kDogSteal] = DogStealOdds(outfit) != DogStealOdds(0);
        on[kGolemHit] = GolemHit(outfit, 100) != 100;
        on[kGolemHp] = GolemMaxHp(outfit, 100) != 100;
        on[kCritical] = CriticalBonus(outfit) != 0;
        on[kMp] = MagicmonMpCost(outfit, 5) != 5;
        on[kCarry] = HudCarryLimit(outfit, 25) != 25 || PickUpCarryLimit(outfit, 25) != 25;
        on[kBottle] = BottleDamage(outfit, 100) != 100;
        on[kRecovery] = RecoveryHeal(outfit, 100) != 100;
        on[kNpcShot] = NpcShotDamage(outfit, 100, 5) != NpcShotDamage(0, 100, 5);
        on[kBullet] = MagicmonBulletFactor(outfit, 0.2f) != 0.2f;
        on[kGold] = GoldPickUp(outfit, 100) != 100;
        on[kRivalDog] = RivalDogBite(outfit, 100, 5) != RivalDogBite(0, 100, 5);
        on[kRivalHeal] = RivalRecoveryHeal(outfit, 100) != 100;
        return on;
    };
    const std::vector<std::vector<Row>> expected = {
        {},                                 // 0
        {kRun, kDogBite, kRivalDog},        // 1
        {kGolemHit, kGold},                 // 2
        {kCarry, kBottle},                  // 3
        {kRecovery, kNpcShot, kRivalHeal},  // 4
        {kGolemHp, kBullet},                // 5
        {kDogSteal, kCritical},             // 6
        {kMp, kCarry},                      // 7
        {kRun, kBottle},                    // 8
        {kCritical, kMp},                   // 9
        {kGolemHit, kGolemHp},              // 10
        {},                                 // an index past the table
    };
    for (int outfit = 0; outfit < static_cast<int>(expected.size()); ++outfit) {
        std::array<bool, kRows> want{};
        for (Row r : expected[static_cast<size_t>(outfit)]) want[r] = true;
        EXPECT_EQ(changed(outfit), want) << "outfit " << outfit;
    }
}

TEST(ArmorBonus, TheRowsArithmetic) {
    EXPECT_FLOAT_EQ(RunSpeed(8, true), 8.4f);
    EXPECT_FLOAT_EQ(RunSpeed(1, false), 8.5f);
    // 25 becomes 32.5 for the HUD but 32 at pick-up, where the fraction is cut off to give a whole
    // count.
    EXPECT_FLOAT_EQ(HudCarryLimit(3, 25), 32.5f);
    EXPECT_EQ(PickUpCarryLimit(3, 25), 32);
    EXPECT_EQ(GoldPickUp(2, 7), 10);
    EXPECT_EQ(GolemHit(10, 33), 42);
    EXPECT_EQ(GolemMaxHp(10, 1275), 1657);
    EXPECT_EQ(BottleDamage(8, 41), 53);
    EXPECT_EQ(RecoveryHeal(4, 95), 104);
    EXPECT_EQ(RivalRecoveryHeal(4, 95), 118);
    EXPECT_EQ(MagicmonMpCost(9, 4), 3);
    EXPECT_FLOAT_EQ(MagicmonBulletFactor(5, 0.2f), 0.5f);
    // Dog level 10, B 150, r 7.9: int((0.5 + 0.7) x 150) + 7 against int((0.5 + 0.2) x 150) + 7.
    EXPECT_EQ(DogBite(1, 10, 150, 7.9f), 187);
    EXPECT_EQ(DogBite(0, 10, 150, 7.9f), 112);
    // 97 less 7 is 90, or 0.6 x 150, against 0.4 without the outfit: it adds 0.2 here but 0.5 to
    // the plain bite.
    EXPECT_EQ(DogHitAfterSteals(1, 10, 150, 7.9f), 97);
    // (10 x 0.02 + 0.2) x 150 in float steps is 59.99..., so 59, not 60.
    EXPECT_EQ(DogHitAfterSteals(0, 10, 150, 7.9f), 66);
    // With r cut to 7, 157 leaves 150, all of B, and 82 leaves 75, half of it. The rival's bite
    // below works alike: 97 leaves 90, or 0.6 of B, and 37 leaves 30, or 0.2.
    EXPECT_EQ(NpcShotDamage(4, 150, 7.9f), 157);
    EXPECT_EQ(NpcShotDamage(0, 150, 7.9f), 82);
    EXPECT_EQ(RivalDogBite(1, 150, 7.9f), 97);
    EXPECT_EQ(RivalDogBite(0, 150, 7.9f), 37);
    EXPECT_EQ(hero_damage::CriticalCount(5, 9), 8);
}

}  // namespace
}  // namespace vrpg
