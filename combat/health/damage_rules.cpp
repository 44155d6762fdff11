/*
 * Turns hits, heals and level draws into whole numbers through small functions that keep no state;
 * the random stream belongs to the caller. Scaled truncates each product, and ToInt brings 64-bit
 * sums back into the int range before a lower or upper game limit is applied. HP therefore
 * saturates instead of wrapping round.
 */
#include "combat/health/damage_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/mathf.h"

namespace vrpg::damage {

namespace {
// Sums and differences of saved values (which may be any int) are taken in 64 bits.
int ToInt(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int Scaled(float factor, int value) {
    float product = factor * static_cast<float>(value);
    return Mathf::Truncate(product);
}

int ArmourReduced(int damage, float armourDefence) {
    return Mathf::Max(0, ToInt(int64_t(damage) - Scaled(armourDefence, damage)));
}

// The cuts are truncated separately: a hit of 103 with defences 0.25 and 0.5 loses 25 and 51 and
// leaves 27, where a single cut of 0.75 would leave 26.
int GuardReduced(int damage, float armourDefence, float shieldDefence) {
    return Mathf::Max(0,
                      ToInt(int64_t(damage) - Scaled(armourDefence, damage) - Scaled(shieldDefence, damage)));
}

int AfterHit(int currentHp, int damage) { return Mathf::Max(0, ToInt(int64_t(currentHp) - damage)); }

float CastleBattleFactor(int heroLevel) {
    float levelPart = static_cast<float>(heroLevel) * 0.01f;
    float factor = levelPart + 0.7f;
    return factor;
}

int NormalHitRoll(RandomStream& random, int nomalDamage) {
    return ToInt(int64_t(nomalDamage) + random.Range(0, Scaled(0.3f, nomalDamage)));
}

int StrongHitRoll(RandomStream& random, int nomalDamage) {
    return ToInt(3 * int64_t(NormalHitRoll(random, nomalDamage)));
}

// With 450 of 500 HP the gain of 100 is capped at 500. HP 0 is not treated specially and rises to
// 100.
int Healed(int currentHp, int maxHp) {
    return Mathf::Min(maxHp, ToInt(int64_t(currentHp) + Scaled(0.2f, maxHp)));
}

int ClampLevel(int level, int rows) {
    if (rows <= 0) return level;
    return Mathf::Clamp(level, 1, rows);
}

}  // namespace vrpg::damage
