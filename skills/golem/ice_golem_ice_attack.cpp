#include "skills/golem/ice_golem_ice_attack.h"

#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "engine/core/engine.h"
#include "skills/golem/golem_skill.h"

namespace vrpg {

namespace {
constexpr float kReach = 3, kShare = 0.6f, kLinger = 1;
}  // namespace

void IceGolem_IceAttack::Start() {
    golem_skill::Link(pdata, gmanager);
    HitDamage();
    golem_skill::ReleaseLock(gmanager);
    Destroy(&gameObject(), kLinger);
}

void IceGolem_IceAttack::HitDamage() {
    for (GameObject* object : FindGameObjectsWithTag("Enemy")) {
        distance = Vector3::Distance(object->transform().position(), transform().position());
        if (distance >= kReach) continue;
        if (auto* foe = object->GetComponent<EnemyDieResult>()) {
            damage = damage::Scaled(kShare, golem_skill::Roll(pdata.get()));
            foe->EnemyDamage(damage);
        }
    }
}

}  // namespace vrpg
