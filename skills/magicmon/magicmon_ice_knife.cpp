/*
 * Keeps a ring of knives on the hero and turns each enemy contact into damage. Every knife moves
 * the shared root to the same spot each frame, so the repeats are harmless; once the hero is gone
 * the ring stays where it was.
 */
#include "skills/magicmon/magicmon_ice_knife.h"

#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kLifeSeconds = 50, kShare = 0.3f;
}  // namespace

void Magicmon_IceKnife::Start() {
    magicmon_skill::Link(pdata);
    target = FindWithTag(kPlayerTag);
    Invoke(method::kDeleteBullet, kLifeSeconds);
}

void Magicmon_IceKnife::Update() {
    if (rootPosition && target) rootPosition->transform().SetPosition(target->transform().position());
}

void Magicmon_IceKnife::OnTriggerEnter(Collider& other) {
    EnemyDieResult* foe = ally_hit::TouchedEnemy(other);
    if (!foe) return;
    damage = magicmon_skill::Share(pdata.get(), kShare);
    foe->EnemyDamage(damage);
    if (hitFx) Instantiate(hitFx, transform().position(), Quaternion::identity());
}

void Magicmon_IceKnife::DeleteBullet() {
    if (deleteFx) Instantiate(deleteFx, transform().position(), Quaternion::identity());
    // Removing the root takes the other knives along, so the first knife whose time runs out ends
    // the ring.
    Destroy(rootPosition ? rootPosition.get() : &gameObject());
}

}  // namespace vrpg
