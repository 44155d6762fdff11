#include "stages/enemy_spawn.h"

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/quests/quest_check_process.h"
// PENDING-BATTLE #include "combat/health/enemy_die_result.h"

namespace vrpg {

GameObject* SpawnWithAgent(const Prefab& prefab, Vector3 position, Quaternion rotation) {
    GameObject* copy = Instantiate(prefab, position, rotation);
    if (auto* agent = copy->GetComponentInChildren<NavMeshAgent>(true)) agent->SetEnabled(true);
    return copy;
}

void SetUpEnemy(GameObject& enemy, const EnemySetUp& setUp) {
    // PENDING-BATTLE auto* record = enemy.GetComponentInChildren<EnemyDieResult>(true);
    // PENDING-BATTLE if (record) {
    // PENDING-BATTLE     record->currentLevel = setUp.level;
    // PENDING-BATTLE     if (setUp.hpValue) record->hpValue = *setUp.hpValue;
    // PENDING-BATTLE }
    if (setUp.questId)
        if (auto* quest = enemy.GetComponentInChildren<QuestCheckProcess>(true)) quest->questId = *setUp.questId;
    // PENDING-BATTLE if (record) record->gameObject().SetActive(setUp.bodyOn);
}

}  // namespace vrpg
