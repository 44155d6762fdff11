/*
 * Pure functions that turn an outfit number and a base value into the adjusted value. They hold no
 * state, and an outfit that a rule does not name gets the plain value. Fractions are cut off part
 * by part, so merging two terms before truncating would change results.
 */
#include "combat/health/armor_bonus.h"

#include "combat/health/damage_rules.h"
#include "engine/math/mathf.h"

namespace vrpg::armor_bonus {

namespace {

bool Either(int outfit, int a, int b) { return outfit == a || outfit == b; }

// d + int(share x d).
int More(int value, float share) { return value + damage::Scaled(share, value); }

// int((level x perLevel + base) x B), each product in its own float.
int LevelScaled(int level, float perLevel, float base, int baseAttack) {
    float factor = static_cast<float>(level) * perLevel;
    factor = factor + base;
    return damage::Scaled(factor, baseAttack);
}

bool RunsFast(int outfit) { return Either(outfit, 1, 8); }

}  // namespace

float RunSpeed(int outfit, bool firstFrame) {
    if (!RunsFast(outfit)) return 7;
    return firstFrame ? 8.4f : 8.5f;
}

// Outfit 0, dog level 2, B 55 and r 4.9 give int(0.3 x 55) + int(4.9) = 16 + 4 = 20; adding first
// would give 21.
int DogBite(int outfit, int dogLevel, int baseAttack, float r) {
    return LevelScaled(dogLevel, 0.05f, outfit == 1 ? 0.7f : 0.2f, baseAttack) + Mathf::Truncate(r);
}

// Outfit 1 ignores the dog's level here. The other outfits reach the same share, 0.6, at about
// level 20.
int DogHitAfterSteals(int outfit, int dogLevel, int baseAttack, float r) {
    const int part =
        outfit == 1 ? damage::Scaled(0.6f, baseAttack) : LevelScaled(dogLevel, 0.02f, 0.2f, baseAttack);
    return part + Mathf::Truncate(r);
}

int DogStealOdds(int outfit) { return outfit == 6 ? 2 : 3; }

// Small values gain nothing: 30% of 3 is 0.9, which truncates to 0.
int GolemHit(int outfit, int damage) { return Either(outfit, 2, 10) ? More(damage, 0.3f) : damage; }

int GolemMaxHp(int outfit, int maxHp) { return Either(outfit, 5, 10) ? More(maxHp, 0.3f) : maxHp; }

int CriticalBonus(int outfit) { return Either(outfit, 6, 9) ? 3 : 0; }

int MagicmonMpCost(int outfit, int cost) { return Either(outfit, 7, 9) ? cost - 1 : cost; }

float HudCarryLimit(int outfit, int maxWeight) {
    const float limit = static_cast<float>(maxWeight);
    return Either(outfit, 3, 7) ? limit * 0.3f + limit : limit;
}

int PickUpCarryLimit(int outfit, int maxWeight) {
    return Either(outfit, 3, 7) ? More(maxWeight, 0.3f) : maxWeight;
}

int BottleDamage(int outfit, int damage) { return Either(outfit, 3, 8) ? More(damage, 0.3f) : damage; }

int RecoveryHeal(int outfit, int heal) { return outfit == 4 ? More(heal, 0.1f) : heal; }

// With B 55 and r 4.9, outfit 4 gives 55 + 4 = 59 and the others 4 + 27 = 31.
int NpcShotDamage(int outfit, int baseAttack, float r) {
    if (outfit == 4) return baseAttack + Mathf::Truncate(r);
    return Mathf::Truncate(r) + damage::Scaled(0.5f, baseAttack);
}

// The 0.3 is added, not multiplied: a factor of 2 becomes 2.3, not 2.6.
float MagicmonBulletFactor(int outfit, float factor) { return outfit == 5 ? factor + 0.3f : factor; }

int GoldPickUp(int outfit, int gold) { return outfit == 2 ? More(gold, 0.5f) : gold; }

// Unlike the party's dog, the rival's has no level term.
int RivalDogBite(int outfit, int baseAttack, float r) {
    return damage::Scaled(outfit == 1 ? 0.6f : 0.2f, baseAttack) + Mathf::Truncate(r);
}

int RivalRecoveryHeal(int outfit, int heal) { return outfit == 4 ? More(heal, 0.25f) : heal; }

}  // namespace vrpg::armor_bonus
