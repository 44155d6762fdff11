/*
 * Keeps a knife ring on the golem and turns each new enemy contact into one scaled roll. Start
 * links the shared state and schedules DeleteBullet, while Update calls the same method early once
 * the golem is gone. The isDeleted_ flag lets only the first of these calls take effect.
 */
#include "skills/golem/ice_golem_ice_knife.h"

#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "skills/golem/golem_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kLifeSeconds = 50, kShare = 0.3f;
}  // namespace

void IceGolem_IceKnife::Start() {
    golem_skill::Link(pdata, gmanager);
    target = FindWithTag("Golem");
    Invoke(method::kDeleteBullet, kLifeSeconds);
}

void IceGolem_IceKnife::Update() {
    if (!target) {
        DeleteBullet();
        return;
    }
    if (rootPosition) rootPosition->transform().SetPosition(target->transform().position());
}

void IceGolem_IceKnife::OnTriggerEnter(Collider& other) {
    // A deleted knife deals no more damage, even if a contact still arrives before the object is
    // gone.
    EnemyDieResult* foe = isDeleted_ ? nullptr : ally_hit::TouchedEnemy(other);
    if (!foe) return;
    damage = damage::Scaled(kShare, golem_skill::Roll(pdata.get()));
    foe->EnemyDamage(damage);
    if (hitFx) Instantiate(hitFx, transform().position(), Quaternion::identity());
}

void IceGolem_IceKnife::DeleteBullet() {
    if (isDeleted_) return;
    isDeleted_ = true;
    golem_skill::ReleaseLock(gmanager);
    if (deleteFx) Instantiate(deleteFx, transform().position(), Quaternion::identity());
    // Destroying the root removes the whole ring; without a root only this object goes.
    Destroy(rootPosition ? rootPosition.get() : &gameObject());
}

}  // namespace vrpg
