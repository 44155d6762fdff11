#pragma once
// Turns the selected quest into a populated stage. On its first frame the party jumps to the
// quest's spawn point and its agents come on; 2 s later the stage gets its hidden items,
// trees, boxes, bosses, the quest's spawn group and, where there is one, the rival.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Item_Manager;
class NavMeshAgent;
class PlayerBaseData;
class QuestManager;
class SpawnMonster;

class StageManager : public Component {
    VRPG_COMPONENT(StageManager)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kSpawnAll, &StageManager::SpawnAll); }

    int itemLength = 0;        // highest shop-item kind this stage's drops may roll
    int expMaxLimitLevel = 0;  // enemy level from which exp gems shrink
    int hideitemAmount = 10;
    int boxAmount = 3;
    int bossHpValue = 10;
    Prefab pvpAllRoot;
    Ref<GameObject> playerAllRoot;
    Prefab treePrefab;
    Prefab hideItemPrefab;
    std::vector<Prefab> boxPrefabs;                  // two box kinds
    std::vector<Prefab> normalMonsters;              // the kinds the monster group spawners draw from
    std::vector<Prefab> bossMonsters;                // two boss kinds
    std::vector<Ref<GameObject>> playerSpawnPoints;  // by the quest's SpawnPoint
    std::vector<Ref<GameObject>> hideItemPoints;
    std::vector<Ref<GameObject>> treePoints;
    std::vector<Ref<GameObject>> boxPoints;
    std::vector<Ref<GameObject>> bossSpawnPoints;
    std::vector<Ref<SpawnMonster>> monsterGroupPoints;
    std::vector<Ref<GameObject>> pvpPoints;
    std::vector<Ref<NavMeshAgent>> agents;  // the party's
    Ref<PlayerBaseData> pdata;
    Ref<QuestManager> qManager;
    Ref<Item_Manager> iManager;
    std::vector<int> randomItemNumbers;
    std::vector<int> itemnumbers;
    std::vector<int> randomBoxNumbers;
    std::vector<int> boxnumbers;

    void Start() override;

    void PlayerSpawn();
    void SpawnAll();
    void HideItemSpawn();
    void TreeSpawn();
    void BoxSpawn();
    void BossMonsterSpawn();
    void PvpPlayerSpawn();
    void ItemRandomNumberProcess(int itemValue);
    void BoxRandomNumberProcess(int itemValue);
};

}  // namespace vrpg
