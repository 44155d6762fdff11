#pragma once
// Boxes and port crates: any hit opens one, whatever its damage. The "Open" clip carries one
// result event, which breaks the box and drops its table (a port crate may count for the
// quest first); the final box leaves its statue instead of loot.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class BattlePlayerSound;
class EnemyDieResult;
class Item_Manager;
class QuestCheckProcess;

class PrapProcess : public Component {
    VRPG_COMPONENT(PrapProcess)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFremeEvent_BigBoxOpenResult, &PrapProcess::FremeEvent_BigBoxOpenResult);
        t.Add(method::kFremeEvent_SmallBoxOpenResult, &PrapProcess::FremeEvent_SmallBoxOpenResult);
        t.Add(method::kFremeEvent_StoneBoxOpenResult, &PrapProcess::FremeEvent_StoneBoxOpenResult);
        t.Add(method::kFremeEvent_PortOpenResult, &PrapProcess::FremeEvent_PortOpenResult);
        t.Add(method::kFremeEvent_FinalBoxOpenResult, &PrapProcess::FremeEvent_FinalBoxOpenResult);
        t.Add(method::kFremeEvent_SFXBoxOpen, &PrapProcess::FremeEvent_SFXBoxOpen);
    }

    Prefab dieFx;
    Ref<Animation> ani;
    Ref<EnemyDieResult> eResult;
    Ref<Item_Manager> iManager;
    Ref<BattlePlayerSound> bSound;
    Ref<QuestCheckProcess> qCheck;
    Prefab stoneStatuePrefab;
    bool isQuest = false;  // a port crate that counts for the quest

    void Start() override;
    void Update() override;

    void FremeEvent_BigBoxOpenResult() { OpenWith(2, 3, 5); }
    void FremeEvent_SmallBoxOpenResult() { OpenWith(1, 2, 3); }
    void FremeEvent_StoneBoxOpenResult() { OpenWith(1, 1, 5); }
    void FremeEvent_PortOpenResult();
    void FremeEvent_FinalBoxOpenResult();
    void FremeEvent_SFXBoxOpen(int soundIndex);

  private:
    void OpenWith(int weapons, int items, int gold);
};

}  // namespace vrpg
