// The shared hit arithmetic: truncation per step, defence cuts, enemy hit rolls, level clamps.
#include "combat/health/damage_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace vrpg {
namespace {

TEST(DamageRules, DefenceCutsTruncateEachStepAndNeverHeal) {
    struct Case {
        int damage;
        float armour, shield;
        int armoured, guarded;
    } cases[] = {
        {10, 0.2f, 0.3f, 8, 5},                               // 10 - 2 - 3
        {4, 0.2f, 0.3f, 4, 3},                                // 4 - int(0.8) - int(1.2)
        {0, 0.2f, 0.3f, 0, 0},       {10, 0.6f, 0.6f, 4, 0},  // cuts larger than the hit stop at 0
        {7, 1.5f, 0.0f, 0, 0},                                // a table value above 1 cannot heal either
        {100, 0.0f, 0.55f, 100, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(damage::ArmourReduced(c.damage, c.armour), c.armoured);
        EXPECT_EQ(damage::GuardReduced(c.damage, c.armour, c.shield), c.guarded);
    }
}

TEST(DamageRules, SinglePrecisionStepsGiveTheTruncatedResults) {
    // (10 x 0.01 + 0.7) is 0.79999995 in float; x 150 truncates to 119.
    EXPECT_EQ(damage::Scaled(damage::CastleBattleFactor(10), 150), 119);
    EXPECT_EQ(damage::Scaled(1.5f, 100), 150);
    EXPECT_EQ(damage::Scaled(0.3f, 3), 0);
    EXPECT_EQ(damage::Scaled(0.3f, 10), 3);
    EXPECT_EQ(damage::Scaled(-0.5f, 3), -1);  // toward zero, not down
}

TEST(DamageRules, EnemyHitRollStaysInItsBand) {
    RandomStream random(7);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(damage::NormalHitRoll(random, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(damage::NormalHitRoll(random, 10));
    EXPECT_EQ(seen, (std::set<int>{10, 11, 12}));
    EXPECT_EQ(damage::NormalHitRoll(random, 0), 0);
}

TEST(DamageRules, StrongHitIsThreeTimesOneDraw) {
    for (uint64_t seed = 1; seed < 30; ++seed) {
        RandomStream a(seed), b(seed);
        EXPECT_EQ(damage::StrongHitRoll(a, 20), 3 * damage::NormalHitRoll(b, 20));
        EXPECT_EQ(a.NextU32(), b.NextU32()) << "the strong hit draws once";
    }
}

TEST(DamageRules, HealingAndHpFloor) {
    EXPECT_EQ(damage::Healed(0, 99), 19);
    EXPECT_EQ(damage::Healed(90, 99), 99);
    EXPECT_EQ(damage::AfterHit(5, 9), 0);
    EXPECT_EQ(damage::AfterHit(0, 9), 0);
    EXPECT_EQ(damage::AfterHit(50, 9), 41);
}

TEST(DamageRules, LevelsStayInsideTheTable) {
    struct Case {
        int level, rows, expected;
    } cases[] = {{-1, 45, 1}, {0, 45, 1}, {1, 45, 1}, {45, 45, 45}, {47, 45, 45}, {12, 0, 12}};
    for (const Case& c : cases) EXPECT_EQ(damage::ClampLevel(c.level, c.rows), c.expected) << c.level;
}

// Values from a save can be any int: no step of the arithmetic wraps round.
TEST(DamageRules, ExtremeValuesStopAtTheEndsInsteadOfWrapping) {
    const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    EXPECT_EQ(damage::AfterHit(bottom, top), 0);
    EXPECT_EQ(damage::AfterHit(top, bottom), top);
    EXPECT_EQ(damage::ArmourReduced(top, -1.0f), top);
    EXPECT_EQ(damage::GuardReduced(top, -1.0f, -1.0f), top);
    EXPECT_EQ(damage::Healed(top - 1, top), top);
    RandomStream random(3);
    EXPECT_EQ(damage::StrongHitRoll(random, top / 2), top);
}

}  // namespace
}  // namespace vrpg
