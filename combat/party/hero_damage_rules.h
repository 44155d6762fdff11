#pragma once
// The hero's damage model: the critical roll, the base damage of a swing, the element rule
// and the seven special attacks' factors. Plain functions over numbers so that the attack
// events and the tests share one formula.
#include <array>
#include <vector>

#include "engine/core/random.h"

namespace vrpg::hero_damage {

// Critical numbers are drawn from 1..69.
inline constexpr int kCriticalLow = 1;
inline constexpr int kCriticalHigh = 70;  // excluded
inline constexpr int kCriticalPool = kCriticalHigh - kCriticalLow;

// Winning numbers of the roll: the weapon's amount, 3 more with outfit 6 or 9, kept within
// the pool so the distinct draw can always finish.
int CriticalCount(int criticalAmount, int armour);

// `length` distinct integers drawn one by one with Range(min, max), each drawn again while it
// repeats an earlier one. A length beyond the pool (max - min) could never finish; it is cut
// to the pool size.
void GetRandomInt(RandomStream& random, int length, int min, int max, std::vector<int>& out);

struct CriticalRoll {
    bool critical = false;
    int criticalNumber = 0;
};
// Draws the winning numbers into `numbers`, then one more number; critical when it is among them.
CriticalRoll RollCritical(RandomStream& random, int winningCount, std::vector<int>& numbers);

// The weapon's share of a swing, truncated: sword [0.6a, 0.8a], axe [0.5a, 0.9a],
// mace [0.4a, a]; any other weapon type 0. One random draw for a known type.
int WeaponPart(RandomStream& random, int weaponType, int weaponAttack);
// w + B + int(outfit Attack x B).
int BaseDamage(int weaponPart, int baseAttack, float armourAttack);

// Element rule: 0 same element, 1 advantage, 2 disadvantage (d = p - e; 1 or -2 wins).
enum ElementResult { kSameElement = 0, kAdvantage = 1, kDisadvantage = 2 };
int CheckProperty(int playerProperty, int enemyProperty);

// Who a special attack hits.
enum class SpecialReach { Area, AreaCone, Target, AroundBody };
struct SpecialAttack {
    int element;  // the hero's element for this attack
    SpecialReach reach;
    float radius;     // for the area kinds
    float advantage;  // factor against a foe it beats (shown critical)
    float same;       // against the same element
    float other;      // against any other
};
// The seven specials, index 0 for "Special01".
const std::array<SpecialAttack, 7>& SpecialAttacks();
// The cone of the second special, in degrees.
inline constexpr float kSpecialConeAngle = 160.0f;

struct SpecialHit {
    int damage = 0;
    bool critical = false;
};
// r = random real in [5, B x skillClass x 0.05 + 10]; damage = int((B + int(r)) x f) with f
// picked by the element rule. One random draw.
SpecialHit SpecialDamage(RandomStream& random, const SpecialAttack& attack, int baseAttack, int skillClass,
                         int enemyElement);

}  // namespace vrpg::hero_damage
