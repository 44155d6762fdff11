/*
 * Small helpers that find enemies by tag and pass damage to their health records, keeping no state
 * of their own.
 */
#include "skills/projectiles/ally_hit.h"

#include "core/state/player_base_data.h"
#include "engine/physics/collider.h"

namespace vrpg::ally_hit {

int HeroBaseAttack(const PlayerBaseData* pdata) {
    return pdata ? pdata->GetPlayerData(pdata->currentLevel).BaseAttack : 0;
}

GameObject* FirstEnemyWithin(Vector3 from, float radius, float& distance) {
    GameObject* first = nullptr;
    // The first in search order wins, not the nearest: with enemies at 4, 2 and 9 and a radius of
    // 5 it returns the one at 4 and leaves 9 in `distance`.
    for (GameObject* enemy : FindGameObjectsWithTag(kEnemyTag)) {
        distance = Vector3::Distance(from, enemy->transform().position());
        if (distance < radius && !first) first = enemy;
    }
    return first;
}

EnemyDieResult* TouchedEnemy(Collider& other) {
    if (!other.CompareTag(kEnemyTag)) return nullptr;
    return other.GetComponent<EnemyDieResult>();
}

void HitWithReaction(EnemyDieResult& foe, int damage) {
    if (!foe.isAttack) foe.isHit = true;
    foe.EnemyDamage(damage);
}

}  // namespace vrpg::ally_hit
