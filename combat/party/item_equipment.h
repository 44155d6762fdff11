#pragma once
// A weapon or shield a boss dropped. It rolls away for a moment, then waits until the hero
// walks over it and opens the found-weapon window (sell or equip); with a full bag the hero
// says so and the drop stays on the ground.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BattlePlayer;
class Item_Manager;
class NavMeshAgent;
class PlayerBaseData;

class Item_Equipment : public Component {
    VRPG_COMPONENT(Item_Equipment)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kAgentOff, &Item_Equipment::agentOff); }

    Prefab playerSpeechPrefab;
    Prefab pickItemFx;
    Ref<Animation> ani;  // plays "ItemDrop" when the bag is full
    // The four models: [0] sword, [1] axe, [2] mace, [3] shield.
    std::vector<Ref<GameObject>> equepmentObj;
    Ref<BattlePlayer> bPlayer;
    Ref<GameObject> speechPosition;
    Ref<NavMeshAgent> agent;
    Ref<Item_Manager> iManager;
    Ref<PlayerBaseData> pdata;
    Vector3 itemPosition{};
    float distance = 0;
    bool isIn = false;
    bool isCheck = false;
    int weaponType = 0;  // 0 sword, 1 axe, 2 mace, 3 shield; set by the drop table
    int maxWT = 0;

    void Start() override;
    void Update() override;

    void GetItemProcess();
    void FullItemProcess();
    void GetNewPath();
    void agentOff();
};

}  // namespace vrpg
