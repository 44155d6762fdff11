#pragma once
// Trees, stones and oasis doors: they shake at each hit and break when their HP is gone; the
// "Die" clip's result event breaks the prop, drops its table and counts it for the quest. An
// oasis door also takes its whole gateway away a second later.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class EnemyDieResult;
class Item_Manager;
class QuestCheckProcess;

class TreeProcess : public Component {
    VRPG_COMPONENT(TreeProcess)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFrameEvent_HitOff, &TreeProcess::FrameEvent_HitOff);
        t.Add(method::kFremeEvent_DieResult, &TreeProcess::FremeEvent_DieResult);
        t.Add(method::kFremeEvent_StoneDieResult, &TreeProcess::FremeEvent_StoneDieResult);
        t.Add(method::kFremeEvent_OasisDoorDieResult, &TreeProcess::FremeEvent_OasisDoorDieResult);
    }
    static constexpr float kGatewayDelay = 1.0f;

    Prefab dieFx;
    Ref<Animation> ani;
    Ref<EnemyDieResult> eResult;
    Ref<Item_Manager> iManager;
    Ref<QuestCheckProcess> qCheck;
    Ref<GameObject> rootObject;  // the oasis door's gateway

    void Start() override;
    void Update() override;

    void FrameEvent_HitOff();
    void FremeEvent_DieResult();
    void FremeEvent_StoneDieResult();
    void FremeEvent_OasisDoorDieResult();

  private:
    void Count();
};

}  // namespace vrpg
