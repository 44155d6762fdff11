/*
 * Rolls the damage of the rival side's blows and delivers a finished number to a party fighter.
 * BaseDamage and SpecialDamage only compute, drawing from the stream they are given, and the
 * Specials table supplies the factors. HitParty is the step that changes the target, and Nearest
 * is a separate lookup by tag.
 */
#include "stages/rival/rival_hits.h"

#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace vrpg::rival_hits {

int BaseDamage(RandomStream& random, int weaponType, int weaponAttack, int baseAttack, float outfitAttack) {
    static constexpr std::array<std::array<float, 2>, 3> kShares{{{0.6f, 0.8f}, {0.5f, 0.9f}, {0.4f, 1.0f}}};
    // A weapon type outside 0..2 takes the sword row, so the index stays inside the table. With a
    // sword, weapon attack 100, base attack 50 and no outfit bonus, w is 60 to 80 and the result
    // about 22 to 26.
    const auto& share = kShares[static_cast<size_t>(weaponType >= 0 && weaponType <= 2 ? weaponType : 0)];
    const float attack = static_cast<float>(weaponAttack);
    const int w = static_cast<int>(random.Range(attack * share[0], attack * share[1]));
    const int sum = w + baseAttack + damage::Scaled(outfitAttack, baseAttack);
    return damage::Scaled(0.2f, sum);
}

const std::array<Special, 7>& Specials() {
    using C = Special::Counts;
    static const std::array<Special, 7> kSpecials{{
        {C::HeroNearSkillPoint, 3, {1, 1.5f, 0.4f}},
        {C::HeroInFrontOfSkillPoint, 5, {1, 1.5f, 0.4f}},
        {C::Once, 0, {0.7f, 1.2f, 0.4f}},
        {C::Once, 0, {2.5f, 4, 1.5f}},
        {C::EnemiesNearTarget, 5, {1.2f, 2, 0.5f}},
        {C::EnemiesNearRival, 4, {0.7f, 1, 0.5f}},
        {C::Once, 0, {0.8f, 1.5f, 0.5f}},
    }};
    return kSpecials;
}

SpecialHit SpecialDamage(RandomStream& random, const Special& special, int baseAttack, int skillClass) {
    // Base attack 100 and skill class 2 give a bonus between 5 and about 20. The bonus is drawn
    // before r, and a seeded stream gives other results if that order changes.
    const float top = static_cast<float>(baseAttack) * static_cast<float>(skillClass) * 0.05f + 10;
    const int bonus = static_cast<int>(random.Range(5.0f, top));
    const int r = random.Range(0, 3);
    const float factor = special.factor[static_cast<size_t>(r)];
    const int sum = baseAttack + bonus;
    return {factor == 1 ? sum : damage::Scaled(factor, sum), r == 1};
}

// The whole damage goes to PlayerDamage even when guarded; the guard here only marks the hit and
// drops the critical.
bool HitParty(BattleAllyState& target, int damage, bool critical, GameObject& attacker, bool guardTest) {
    const bool guarded = guardTest && target.isShield;
    if (guarded) {
        target.isShieldHit = true;
        target.shieldHitState = 0;
    }
    target.PlayerDamage(damage, critical && !guarded);
    target.hitShieldTarget = &attacker;
    return guarded;
}

GameObject* Nearest(const char* tag, const Vector3& from) {
    GameObject* nearest = nullptr;
    float shortDis = 0;
    for (GameObject* candidate : FindGameObjectsWithTag(tag)) {
        const float d = Vector3::Distance(from, candidate->transform().position());
        if (!nearest || d < shortDis) nearest = candidate, shortDis = d;
    }
    return nearest;
}

}  // namespace vrpg::rival_hits
