#pragma once
// A loot pick-up: it slides off for a moment after it drops, then waits until the hero walks
// over it and credits the live state: shop items, seeds, wood, tools and powder go into the
// bag and add weight, exp gems raise spirit exp and level exp, gold the gold, fruit adds food
// time. Goods are refused while the bag is at the carry limit; gold and gems are always taken.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BattlePlayer;
class HexagonBaseData;
class NavMeshAgent;
class PlayerBaseData;
class UI_InterFaceManager;

class ItemDrapProcess : public Component {
    VRPG_COMPONENT(ItemDrapProcess)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kAgentOff, &ItemDrapProcess::agentOff); }

    Ref<Animation> ani;         // plays "ItemDrop" when the bag is full
    Prefab pickItemFx;          // effect where the pick-up is taken
    Prefab playerSpeechPrefab;  // the hero's speech bubble
    Ref<GameObject> speechPosition;
    Ref<NavMeshAgent> agent;
    Ref<BattlePlayer> bPlayer;
    Ref<UI_InterFaceManager> uManager;
    Vector3 itemPosition{};
    float distance = 0;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    bool isIn = false;
    bool isCheck = false;
    // The pick-up's kind, set by the drop table: one flag with its value.
    bool isItem = false, isExp = false, isGold = false, isSeed = false, isWood = false, isFruit = false,
         isTool = false, isPowder = false;
    int itemType = 0;
    int seedType = 0;
    int goldAmount = 0;
    int expAmount = 0;
    int maxWT = 0;

    void Start() override;
    void Update() override;

    void GetNewPath();
    void agentOff();
    void GetItemProcess();
    void FullItemProcess();

  private:
    bool IsGood() const { return !isGold && !isExp; }
};

}  // namespace vrpg
