#pragma once
// How the party's shots and skill objects find and hurt enemies: every object tagged "Enemy"
// is searched anew at each test, in creation order, and counts when it is strictly nearer than
// the radius. Their hits go through the enemy record's plain damage entry (no defence, no
// critical, no element). Their damage scales with the hero's level.
#include <utility>

#include "combat/health/enemy_die_result.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/math/vector.h"

namespace vrpg {

class Collider;
class PlayerBaseData;

namespace ally_hit {

// The hero's base attack at its level; 0 without the live state.
int HeroBaseAttack(const PlayerBaseData* pdata);

// The first enemy the search returns strictly within `radius` of `from`, or null. The whole
// list is measured all the same; `distance` keeps the last measure.
GameObject* FirstEnemyWithin(Vector3 from, float radius, float& distance);

// Calls `hit(record)` for every enemy with a health record strictly within `radius` of
// `from`, in search order.
template <class Hit>
void EachEnemyWithin(Vector3 from, float radius, float& distance, Hit&& hit) {
    for (GameObject* enemy : FindGameObjectsWithTag(kEnemyTag)) {
        distance = Vector3::Distance(from, enemy->transform().position());
        if (distance >= radius) continue;
        if (auto* foe = enemy->GetComponent<EnemyDieResult>()) std::forward<Hit>(hit)(*foe);
    }
}

// Every enemy strictly within `radius` takes its own draw of `draw()`; `damage` keeps the last.
template <class Draw>
void StrikeEnemiesWithin(Vector3 from, float radius, float& distance, int& damage, Draw&& draw) {
    EachEnemyWithin(from, radius, distance, [&](EnemyDieResult& foe) {
        damage = draw();
        foe.EnemyDamage(damage);
    });
}

// The health record of an enemy a trigger touched, or null for anything else.
EnemyDieResult* TouchedEnemy(Collider& other);

// A hit that asks for the enemy's hit reaction unless it is in the middle of an attack.
void HitWithReaction(EnemyDieResult& foe, int damage);

}  // namespace ally_hit
}  // namespace vrpg
