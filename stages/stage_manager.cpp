/*
 * Fills the stage in two phases that share this component's fields. Start passes two limits to
 * Item_Manager, places the party and schedules SpawnAll by its registered name, so renaming that
 * method means changing the method table too. SpawnAll then runs the spawn steps in a fixed order.
 * Each step leaves quietly when its prefab is unset or its prefab list is empty. Hidden items and
 * boxes go to a drawn subset of their points, trees and bosses to each usable point, and the rival
 * to one.
 */
#include "stages/stage_manager.h"

#include <string>

#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/enemy_spawn.h"
#include "stages/item_manager.h"
#include "stages/point_draw.h"
#include "stages/quests/quest_manager.h"

namespace vrpg {
namespace {

// Seconds from the party's placement to SpawnAll.
constexpr float kSpawnDelay = 2.0f;

// Picks indexes of different points out of `points` places. Asking for too many, say 10 items for
// 6 points, is only logged; the amount is passed on unchanged.
std::vector<int> DrawPoints(RandomStream& random, std::vector<int>& pool, size_t points, int amount,
                            const char* what) {
    if (amount > static_cast<int>(points))
        Log::Warning("StageManager: " + std::to_string(amount) + " " + what + " asked for but only " +
                     std::to_string(points) + " points");
    return DrawDifferent(random, pool, static_cast<int>(points), amount);
}

}  // namespace

void StageManager::Start() {
    qManager = GetComponent<QuestManager>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) iManager = ui->GetComponent<Item_Manager>();
    if (Item_Manager* items = iManager.get()) {
        items->itemLength = itemLength;
        items->expMaxLimitLevel = expMaxLimitLevel;
    }
    PlayerSpawn();
    Invoke(method::kSpawnAll, kSpawnDelay);
}

// SpawnPoint is a zero-based index: with three points 0 to 2 are valid, while -1 or 3 is logged
// and leaves the party where the scene put it. An empty slot or an unset party root ends in the
// same log entry.
void StageManager::PlayerSpawn() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (PlayerBaseData* p = pdata.get()) {
        int point = p->GetQuestData(p->quest_SelectNumber).SpawnPoint;
        if (point >= 0 && point < static_cast<int>(playerSpawnPoints.size()) &&
            playerSpawnPoints[static_cast<size_t>(point)] && playerAllRoot)
            playerAllRoot->transform().SetPosition(
                playerSpawnPoints[static_cast<size_t>(point)]->transform().position());
        else
            Log::Error("StageManager: quest " + std::to_string(p->quest_SelectNumber) +
                       " names spawn point " + std::to_string(point) + ", which this stage does not have");
    }
    // Agents come on after the root has moved, so they start from the new position. They come on
    // even when no move took place.
    for (const Ref<NavMeshAgent>& agent : agents)
        if (agent) agent->SetEnabled(true);
}

void StageManager::SpawnAll() {
    HideItemSpawn();
    TreeSpawn();
    BoxSpawn();
    BossMonsterSpawn();
    if (QuestManager* quests = qManager.get()) quests->CreateQuestGroup();
    PvpPlayerSpawn();
}

// Leaves the chosen indexes into hideItemPoints in randomItemNumbers; itemnumbers is the pool the
// draw works on.
void StageManager::ItemRandomNumberProcess(int itemValue) {
    randomItemNumbers = DrawPoints(gameObject().engine().random(), itemnumbers, hideItemPoints.size(),
                                   itemValue, "hidden items");
}

void StageManager::BoxRandomNumberProcess(int itemValue) {
    randomBoxNumbers =
        DrawPoints(gameObject().engine().random(), boxnumbers, boxPoints.size(), itemValue, "boxes");
}

void StageManager::HideItemSpawn() {
    if (!hideItemPrefab) return;
    ItemRandomNumberProcess(hideitemAmount);
    // The indexes are used without a range check, so the draw must stay below
    // hideItemPoints.size().
    for (int i : randomItemNumbers)
        if (const Ref<GameObject>& point = hideItemPoints[static_cast<size_t>(i)])
            Instantiate(hideItemPrefab, point->transform().position(), Quaternion::identity());
}

void StageManager::TreeSpawn() {
    if (!treePrefab) return;
    for (const Ref<GameObject>& point : treePoints)
        if (point) Instantiate(treePrefab, point->transform().position(), point->transform().rotation());
}

void StageManager::BoxSpawn() {
    if (boxPrefabs.empty()) return;
    BoxRandomNumberProcess(boxAmount);
    RandomStream& random = gameObject().engine().random();
    // Range leaves out its upper bound, so it gives 0 to 3 and only a 2 picks kind 0. It is
    // evaluated before the size test, so a stage with one box kind uses up the same random
    // numbers.
    for (int i : randomBoxNumbers) {
        // One box in four is of the first kind.
        size_t kind = random.Range(0, 4) == 2 || boxPrefabs.size() < 2 ? 0 : 1;
        const Ref<GameObject>& point = boxPoints[static_cast<size_t>(i)];
        if (point && boxPrefabs[kind])
            Instantiate(boxPrefabs[kind], point->transform().position(), Quaternion::identity());
    }
}

void StageManager::BossMonsterSpawn() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (bossMonsters.empty()) return;
    RandomStream& random = gameObject().engine().random();
    // Without a player record the bosses are levelled for a hero of level 1.
    int heroLevel = pdata ? pdata->currentLevel : 1;
    for (const Ref<GameObject>& point : bossSpawnPoints) {
        // The draw gives 0 or 1, so entries past the second are not used, and a list of one turns
        // 1 into 0. It comes before the empty-point check, so a skipped point still uses a random
        // number.
        size_t kind = static_cast<size_t>(random.Range(0, 2));
        if (kind >= bossMonsters.size()) kind = 0;
        if (!point || !bossMonsters[kind]) continue;
        GameObject* boss =
            SpawnWithAgent(bossMonsters[kind], point->transform().position(), Quaternion::identity());
        EnemySetUp setUp;
        setUp.level = LevelAround(random, heroLevel, 2, 2);
        setUp.hpValue = static_cast<float>(bossHpValue);
        SetUpEnemy(*boss, setUp);
    }
}

void StageManager::PvpPlayerSpawn() {
    if (!pvpAllRoot) return;
    // No prefab means a stage without a rival, which is normal; a prefab without points is a setup
    // error. Leaving here also keeps the draw below from an empty range.
    if (pvpPoints.empty()) {
        Log::Error("StageManager: the stage has a rival but no points to place it");
        return;
    }
    const Ref<GameObject>& point = pvpPoints[static_cast<size_t>(
        gameObject().engine().random().Range(0, static_cast<int>(pvpPoints.size())))];
    if (point) Instantiate(pvpAllRoot, point->transform().position(), Quaternion::identity());
}

}  // namespace vrpg
