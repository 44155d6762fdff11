// The hero's damage model: critical roll, base damage, element rule and the specials' factors.
#include "combat/party/hero_damage_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

namespace vrpg {
namespace {

using namespace hero_damage;

TEST(HeroDamage, CriticalCountAddsTheOutfitBonusAndStaysInThePool) {
    // Outfits 6 and 9 add 3 and outfit 7 adds nothing. The result is kept within 0 to 69, so 68 +
    // 3 gives 69 and -4 gives 0. The largest int must also end at 69, so adding the bonus may not
    // overflow.
    struct Case {
        int amount, armour, expected;
    } cases[] = {{5, 0, 5},   {5, 6, 8},
                 {5, 9, 8},   {5, 7, 5},
                 {68, 6, 69}, {200, 0, 69},
                 {-4, 0, 0},  {std::numeric_limits<int>::max(), 6, 69}};  // a save may hold any int
    for (const Case& c : cases)
        EXPECT_EQ(CriticalCount(c.amount, c.armour), c.expected) << c.amount << "/" << c.armour;
}

TEST(HeroDamage, DistinctDrawEndsEvenWhenAskedForMoreThanThePool) {
    RandomStream random(3);
    std::vector<int> numbers;
    // The upper bound is exclusive: 1 to 70 means the 69 numbers from 1 to 69. The call has to
    // stop once they are used up, or it would search for a 70th for ever.
    GetRandomInt(random, 70, 1, 70, numbers);  // 70 distinct numbers from 69 cannot exist
    EXPECT_EQ(numbers.size(), 69u);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 69u);
    // The vector still holds 69 numbers from the last call. A size of 8 afterwards shows that the
    // call starts by emptying it.
    GetRandomInt(random, 8, 1, 70, numbers);
    ASSERT_EQ(numbers.size(), 8u);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 8u);
    for (int n : numbers) EXPECT_TRUE(n >= 1 && n <= 69);
    GetRandomInt(random, -2, 1, 70, numbers);
    EXPECT_TRUE(numbers.empty());
}

TEST(HeroDamage, CriticalChanceIsWinningCountOverSixtyNine) {
    RandomStream random(11);
    std::vector<int> numbers;
    for (int i = 0; i < 200; ++i) {
        // No winning numbers can never win, and 69 of them cover the whole pool, so both results
        // are certain whatever is drawn.
        EXPECT_FALSE(RollCritical(random, 0, numbers).critical);
        EXPECT_TRUE(RollCritical(random, 69, numbers).critical);
    }
    int hits = 0;
    const int rolls = 20000;
    for (int i = 0; i < rolls; ++i) hits += RollCritical(random, 8, numbers).critical;
    // 8 / 69 is about 0.116. Over 20000 rolls the standard deviation is about 0.0023, so the
    // tolerance is more than four deviations wide.
    EXPECT_NEAR(static_cast<double>(hits) / rolls, 8.0 / 69.0, 0.01);
}

TEST(HeroDamage, WeaponPartBandsByType) {
    struct Case {
        // For a weapon value of 10, the three types share the middle value 7 and differ only in
        // spread: one, two or three to either side.
        int type, low, high;
    } cases[] = {{0, 6, 8}, {1, 5, 9}, {2, 4, 10}};
    RandomStream random(5);
    for (const Case& c : cases) {
        int lo = 1000, hi = -1;
        for (int i = 0; i < 2000; ++i) {
            int w = WeaponPart(random, c.type, 10);
            lo = std::min(lo, w), hi = std::max(hi, w);
        }
        // The top is reached only on a draw of exactly 1, so it may not show up.
        EXPECT_EQ(lo, c.low) << c.type;
        EXPECT_GE(hi, c.high - 1) << c.type;
        EXPECT_LE(hi, c.high) << c.type;
    }
    // Both streams have the same seed. Had the unknown type used up a draw, the next numbers would
    // differ.
    RandomStream a(9), b(9);
    EXPECT_EQ(WeaponPart(a, 3, 10), 0);
    EXPECT_EQ(a.NextU32(), b.NextU32()) << "an unknown weapon type draws nothing";
}

TEST(HeroDamage, BaseDamageAddsTheOutfitShareOfBaseAttack) {
    // The share is added and the sum cut to an int, not rounded: 4 + 25 + 7.5 = 36.5 gives 36. A
    // sum past the int range stops at the largest int.
    struct Case {
        int weapon, base;
        float attack;
        int expected;
    } cases[] = {{7, 20, 0.15f, 30},
                 {7, 20, 0.0f, 27},
                 {0, 33, 0.1f, 36},
                 {4, 25, 0.3f, 36},
                 {std::numeric_limits<int>::max(), 20, 0.0f, std::numeric_limits<int>::max()}};  // no wrap
    for (const Case& c : cases) EXPECT_EQ(BaseDamage(c.weapon, c.base, c.attack), c.expected);
}

// The cycle 2 > 1 > 3 > 2, and kinds outside it (4 and 5) as the rule's arithmetic takes them.
TEST(HeroDamage, ElementRule) {
    // p is the attacker's element and e the target's, so their order matters: {2, 1} is an
    // advantage and {1, 2} a disadvantage.
    struct Case {
        int p, e, expected;
    } cases[] = {
        {2, 1, kAdvantage},    {3, 2, kAdvantage},    {1, 3, kAdvantage},   {1, 2, kDisadvantage},
        {2, 3, kDisadvantage}, {3, 1, kDisadvantage}, {2, 2, kSameElement}, {3, 5, kAdvantage},
        {2, 4, kAdvantage},    {1, 5, kDisadvantage}, {5, 5, kSameElement}, {4, 2, kDisadvantage},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckProperty(c.p, c.e), c.expected) << c.p << " vs " << c.e;
}

TEST(HeroDamage, SpecialFactorsByElement) {
    // Factor expected for each special against enemies of element 1, 2, 3 and 5.
    struct Case {
        int special;
        float vs1, vs2, vs3, vs5;
    } cases[] = {
        {0, 1.5f, 1.0f, 0.4f, 0.4f}, {1, 1.0f, 0.4f, 1.5f, 0.4f}, {2, 0.4f, 1.5f, 0.7f, 1.5f},
        {3, 4.0f, 2.5f, 1.5f, 1.5f}, {4, 1.2f, 0.5f, 2.0f, 0.5f}, {5, 0.5f, 1.0f, 0.7f, 1.0f},
        {6, 1.5f, 0.8f, 0.5f, 0.5f},
    };
    const int baseAttack = 23, skillClass = 4;
    for (const Case& c : cases) {
        const SpecialAttack& attack = SpecialAttacks()[c.special];
        const int elements[] = {1, 2, 3, 5};
        const float factors[] = {c.vs1, c.vs2, c.vs3, c.vs5};
        for (int i = 0; i < 4; ++i) {
            for (uint64_t seed = 1; seed < 6; ++seed) {
                // The twin has the same seed, so it draws the very r that SpecialDamage draws
                // inside.
                RandomStream random(seed), twin(seed);
                // The range runs from 5 to 23 x 4 x 0.05 + 10 = 14.6, from the base attack of 23
                // and the skill class of 4.
                float r = twin.Range(5.0f, 23.0f * 4 * 0.05f + 10.0f);
                // r is cut to an int before the factor is applied, and the product is cut again.
                // With r = 9.8 the sum is 32, and x 1.5 gives 48; keeping the fraction would give
                // 49.
                float sum = static_cast<float>(baseAttack + static_cast<int>(r));
                SpecialHit hit = SpecialDamage(random, attack, baseAttack, skillClass, elements[i]);
                EXPECT_EQ(hit.damage, static_cast<int>(sum * factors[i])) << "special " << c.special + 1;
                // A special's critical comes from the element advantage alone and not from a roll.
                EXPECT_EQ(hit.critical, CheckProperty(attack.element, elements[i]) == kAdvantage);
            }
        }
    }
}

TEST(HeroDamage, SpecialRollBoundsIncludeBothEnds) {
    RandomStream random(2);
    int lo = 1 << 30, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        int d = SpecialDamage(random, SpecialAttacks()[0], 10, 0, 2).damage;  // same element, x1
        lo = std::min(lo, d), hi = std::max(hi, d);
    }
    EXPECT_EQ(lo, 15);  // 10 + int(5)
    // int(r) is 10 only on a draw of exactly the top, so 20 is allowed but 19 is all that is asked
    // for.
    EXPECT_GE(hi, 19);  // skill class 0 leaves the top of r at 10
    EXPECT_LE(hi, 20);
}

}  // namespace
}  // namespace vrpg
