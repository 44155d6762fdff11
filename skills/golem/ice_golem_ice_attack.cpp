/*
 * Strikes once on creation, frees the golem gauge in the same call and then lets the object linger
 * briefly.
 */
#include "skills/golem/ice_golem_ice_attack.h"

#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "engine/core/engine.h"
#include "skills/golem/golem_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kReach = 3, kShare = 0.6f, kLinger = 1;
}  // namespace

void IceGolem_IceAttack::Start() {
    // Has to come first: without pdata the roll is 0, and without gmanager the release does
    // nothing.
    golem_skill::Link(pdata, gmanager);
    HitDamage();
    golem_skill::ReleaseLock(gmanager);
    Destroy(&gameObject(), kLinger);
}

void IceGolem_IceAttack::HitDamage() {
    ally_hit::StrikeEnemiesWithin(transform().position(), kReach, distance, damage,
                                  [&] { return damage::Scaled(kShare, golem_skill::Roll(pdata.get())); });
}

}  // namespace vrpg
