/*
 * Fills a quest's stage points from prefabs as soon as the group starts. CreateQuestObject links
 * the hero's data before anything else, because PlaceEnemies bases levels on it, then places the
 * NPC, the plain objects and the three enemy kinds in turn. An empty prefab or point is skipped.
 */
#include "stages/quests/quest_group_process.h"

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "stages/enemy_spawn.h"
#include "stages/point_draw.h"

namespace vrpg {

void QuestGroupProcess::Start() { CreateQuestObject(); }

void QuestGroupProcess::PlaceAll(const Prefab& prefab, const std::vector<Ref<GameObject>>& points) {
    if (!prefab) return;
    for (const Ref<GameObject>& point : points)
        if (point) Instantiate(prefab, point->transform().position(), point->transform().rotation());
}

void QuestGroupProcess::PlaceEnemies(const Prefab& prefab, const std::vector<Ref<GameObject>>& points,
                                     bool first, bool changeHp, float hpValue) {
    if (!prefab) return;
    RandomStream& random = gameObject().engine().random();
    int heroLevel = pdata ? pdata->currentLevel : 1;
    for (const Ref<GameObject>& point : points) {
        if (!point) continue;
        GameObject* enemy =
            SpawnWithAgent(prefab, point->transform().position(), point->transform().rotation());
        EnemySetUp setUp;
        // The upper bound is exclusive, so a final boss gets 35 to 40. The level is drawn anew for
        // every point, and the other enemies take theirs from the hero's level, or from 1 when no
        // hero data was found.
        setUp.level = first && isFinalBoss ? random.Range(35, 41) : LevelAround(random, heroLevel, 2, 2);
        if (changeHp) setUp.hpValue = hpValue;
        if (isQuestIdChange) setUp.questId = &questId;
        setUp.bodyOn = first;
        SetUpEnemy(*enemy, setUp);
    }
}

void QuestGroupProcess::CreateQuestObject() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (npcCharacter && npcCharacterPoint)
        SpawnWithAgent(npcCharacter, npcCharacterPoint->transform().position(), Quaternion::identity());
    PlaceAll(targetObject, targetObjectPoint);
    PlaceAll(secondObject, secondObjectPoint);
    PlaceEnemies(enemyType01, enemyType01Point, true, isChangeValue01, hpValue01);
    PlaceEnemies(enemyType02, enemyType02Point, false, isChangeValue02, hpValue02);
    PlaceEnemies(enemyType03, enemyType03Point, false, isChangeValue03, hpValue03);
}

}  // namespace vrpg
