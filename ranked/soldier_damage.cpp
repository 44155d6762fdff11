/*
 * Provides the random roll of a hit from base damage and weapon, and a separate scaling by the two
 * elements that cuts the result to a whole number.
 */
#include "ranked/soldier_damage.h"

#include "combat/party/hero_damage_rules.h"
#include "engine/core/random.h"

namespace vrpg::soldier_damage {

// The integer Range leaves out its upper end, hence hi + 1.
int Between(int lo, int hi) { return hi < lo ? lo : Random::Range(lo, hi + 1); }

int NormalHit(int nomalDamage, float attackValue, int weaponAttack) {
    const int weapon = static_cast<int>(attackValue * static_cast<float>(weaponAttack));
    // With N 20, attackValue 1 and weapon attack 30 this is 20 + 10..19 + 1..29, so 31..68.
    return nomalDamage + Between(10, nomalDamage - 1) + Between(1, weapon - 1);
}

int CheckPropertyResult(int my, int natch) { return hero_damage::CheckProperty(my, natch); }

float ElementFactor(int attacker, int defender) {
    switch (CheckPropertyResult(attacker, defender)) {
        case hero_damage::kAdvantage:
            return 1.5f;
        case hero_damage::kSameElement:
            return 1.0f;
        default:
            return 0.5f;
    }
}

int Factored(int attacker, int defender, int damage) {
    return static_cast<int>(ElementFactor(attacker, defender) * static_cast<float>(damage));
}

}  // namespace vrpg::soldier_damage
