/*
 * Turns attack values and random draws into hit damage and critical results. A swing combines
 * WeaponPart and BaseDamage with RollCritical, while SpecialDamage has its own formula and is
 * critical by element alone. Sums saturate instead of overflowing. The order and number of draws
 * matter, because a seeded stream gives the same hits only while they stay the same.
 */
#include "combat/party/hero_damage_rules.h"

#include <algorithm>
#include <cstdint>

#include "combat/health/armor_bonus.h"
#include "combat/health/damage_rules.h"
#include "engine/math/mathf.h"
#include "engine/math/saturating.h"

namespace vrpg::hero_damage {

int CriticalCount(int criticalAmount, int armour) {
    int n = AddSaturated(criticalAmount, armor_bonus::CriticalBonus(armour));
    return Mathf::Clamp(n, 0, kCriticalPool);
}

void GetRandomInt(RandomStream& random, int length, int min, int max, std::vector<int>& out) {
    out.clear();
    // An empty or reversed range gives a pool of 0, so nothing is drawn.
    int pool = Mathf::Max(0, max - min);
    length = Mathf::Clamp(length, 0, pool);
    for (int i = 0; i < length; ++i) {
        int n = random.Range(min, max);
        while (std::find(out.begin(), out.end(), n) != out.end()) n = random.Range(min, max);
        out.push_back(n);
    }
}

CriticalRoll RollCritical(RandomStream& random, int winningCount, std::vector<int>& numbers) {
    // The chance is winningCount out of 69: 23 winning numbers make one roll in three critical.
    GetRandomInt(random, winningCount, kCriticalLow, kCriticalHigh, numbers);
    CriticalRoll roll;
    roll.criticalNumber = random.Range(kCriticalLow, kCriticalHigh);
    roll.critical = std::find(numbers.begin(), numbers.end(), roll.criticalNumber) != numbers.end();
    return roll;
}

int WeaponPart(RandomStream& random, int weaponType, int weaponAttack) {
    float a = static_cast<float>(weaponAttack);
    float low, high;
    switch (weaponType) {
        case 0:
            low = 0.6f * a, high = 0.8f * a;
            break;
        case 1:
            low = 0.5f * a, high = 0.9f * a;
            break;
        case 2:
            low = 0.4f * a, high = a;
            break;
        default:
            return 0;
    }
    return Mathf::Truncate(random.Range(low, high));
}

// Weapon part 30, base attack 100 and armour factor 0.25 give 30 + 100 + 25 = 155.
int BaseDamage(int weaponPart, int baseAttack, float armourAttack) {
    return AddSaturated(AddSaturated(weaponPart, baseAttack), damage::Scaled(armourAttack, baseAttack));
}

// Elements 1 to 3 form a ring: 2 beats 1, 3 beats 2, and 1 beats 3 through the difference -2. Any
// other difference, such as 1 against 2 or 3 against 1, is a disadvantage.
int CheckProperty(int playerProperty, int enemyProperty) {
    int d = playerProperty - enemyProperty;
    if (d == 0) return kSameElement;
    if (d == 1 || d == -2) return kAdvantage;
    return kDisadvantage;
}

const std::array<SpecialAttack, 7>& SpecialAttacks() {
    static const std::array<SpecialAttack, 7> attacks{{
        {2, SpecialReach::Area, 3, 1.5f, 1.0f, 0.4f},
        {1, SpecialReach::AreaCone, 5, 1.5f, 1.0f, 0.4f},
        {3, SpecialReach::Target, 0, 1.5f, 0.7f, 0.4f},
        {2, SpecialReach::Target, 0, 4.0f, 2.5f, 1.5f},
        {1, SpecialReach::Area, 5, 2.0f, 1.2f, 0.5f},
        {3, SpecialReach::AroundBody, 4, 1.0f, 0.7f, 0.5f},
        {2, SpecialReach::Target, 0, 1.5f, 0.8f, 0.5f},
    }};
    return attacks;
}

SpecialHit SpecialDamage(RandomStream& random, const SpecialAttack& attack, int baseAttack, int skillClass,
                         int enemyElement) {
    // Saved values can be anything: the product is taken in 64 bits, then as float.
    float classProduct = static_cast<float>(static_cast<int64_t>(baseAttack) * skillClass);
    // Base attack 100 and skill class 4 give a top of 400 x 0.05 + 10 = 30. A draw of 12.7 adds
    // 12, and a factor of 1.5 makes 112 into 168.
    float top = classProduct * 0.05f;
    top = top + 10.0f;
    float r = random.Range(5.0f, top);
    int sum = AddSaturated(baseAttack, Mathf::Truncate(r));
    int result = CheckProperty(attack.element, enemyElement);
    float factor = result == kAdvantage     ? attack.advantage
                   : result == kSameElement ? attack.same
                                            : attack.other;
    return {damage::Scaled(factor, sum), result == kAdvantage};
}

}  // namespace vrpg::hero_damage
