/*
 * Brings in a group's monsters once, when the hero first comes within searchRange of it. Start
 * finds the hero and the stage, Update measures the distance each frame until the group fires, and
 * SecondSpawnMonsterProcess then has the kinds drawn and fills the group's points. The draw covers
 * the stage's whole list of groups, not just the one that fired.
 */
#include "stages/spawn_monster.h"

#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "stages/enemy_spawn.h"
#include "stages/point_draw.h"
#include "stages/stage_manager.h"

namespace vrpg {

void SpawnMonster::Start() {
    bplayer = FindWithTag(kPlayerTag);
    if (GameObject* stage = Find("StageManager")) sManager = stage->GetComponent<StageManager>();
}

void SpawnMonster::Update() {
    if (isSecondCheck || !bplayer) return;
    distance = Vector3::Distance(transform().position(), bplayer->transform().position());
    if (distance >= searchRange) return;
    // Set before spawning, so the group fires a single time and later frames return at once.
    isSecondCheck = true;
    SecondSpawnMonsterProcess();
}

void SpawnMonster::RandomNumberProcess() {
    int kinds = sManager ? static_cast<int>(sManager->normalMonsters.size()) : 0;
    randomNumbers = DrawDifferent(gameObject().engine().random(), numbers, kinds, 2);
}

// Spawns nothing itself: it gives every listed group two kinds, replacing earlier ones, and runs
// again whenever another group fires. Each group counts the kinds through its own sManager, so its
// Start must have run first.
void SpawnMonster::NormalMonsterGroupSpawn() {
    StageManager* stage = sManager.get();
    if (!stage) return;
    if (stage->normalMonsters.size() < 2) {
        Log::Error("SpawnMonster: the stage needs at least two normal monster kinds");
        return;
    }
    for (const Ref<SpawnMonster>& group : stage->monsterGroupPoints) {
        SpawnMonster* g = group.get();
        if (!g) continue;
        g->numbers.clear();
        g->RandomNumberProcess();
        if (g->monsters.size() < 2) g->monsters.resize(2);
        g->monsters[0] = stage->normalMonsters[static_cast<size_t>(g->randomNumbers[0])];
        g->monsters[1] = stage->normalMonsters[static_cast<size_t>(g->randomNumbers[1])];
    }
}

void SpawnMonster::SecondSpawnMonsterProcess() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    NormalMonsterGroupSpawn();
    if (monsters.empty()) return;
    RandomStream& random = gameObject().engine().random();
    int heroLevel = pdata ? pdata->currentLevel : 1;
    // One monster per point, its kind drawn separately. The draw comes before the check for an
    // empty point, so a skipped point still uses up a random number.
    for (const Ref<GameObject>& point : secondPoints) {
        const Prefab& kind =
            monsters[static_cast<size_t>(random.Range(0, static_cast<int>(monsters.size())))];
        if (!point || !kind) continue;
        GameObject* monster =
            SpawnWithAgent(kind, point->transform().position(), point->transform().rotation());
        EnemySetUp setUp;
        setUp.level = LevelAround(random, heroLevel, 2, 1);
        setUp.hpValue = monsterHpValue;
        SetUpEnemy(*monster, setUp);
    }
}

}  // namespace vrpg
