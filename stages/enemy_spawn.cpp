/*
 * Copies an enemy template into the scene and later writes the spawner's choices into the
 * components found inside the copy; a component the template lacks is skipped without a message.
 */
#include "stages/enemy_spawn.h"

#include "combat/health/enemy_die_result.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {

GameObject* SpawnWithAgent(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* copy = Instantiate(prefab, position, rotation, parent);
    if (auto* agent = copy->GetComponentInChildren<NavMeshAgent>(true)) agent->SetEnabled(true);
    return copy;
}

void SetUpEnemy(GameObject& enemy, const EnemySetUp& setUp) {
    auto* record = enemy.GetComponentInChildren<EnemyDieResult>(true);
    if (record) {
        record->currentLevel = setUp.level;
        if (setUp.hpValue) record->hpValue = *setUp.hpValue;
    }
    if (auto* quest = enemy.GetComponentInChildren<QuestCheckProcess>(true)) {
        if (setUp.questId) quest->questId = *setUp.questId;
        // Raised here but not cleared: with npcQuest false the template's own flag stays.
        if (setUp.npcQuest) quest->isNpcQuest = true;
    }
    // Comes last, so the record is filled before its object is switched on.
    if (record) record->gameObject().SetActive(setUp.bodyOn);
}

}  // namespace vrpg
