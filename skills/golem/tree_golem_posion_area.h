#pragma once
// The tree golem's poison area: from 0.5 s on, once a second, every living enemy within its
// reach takes a third of a golem roll; after the 15th tick it fades and goes 1 s later,
// ticking on until it is gone.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;
class UI_GolemAttackManager;

class TreeGolem_PosionArea : public Component {
    VRPG_COMPONENT(TreeGolem_PosionArea)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kPosionArea, &TreeGolem_PosionArea::PosionArea);
    }

    float attackRange = 4;
    Ref<GameObject> meshFx, delFx;
    float distance = 0;
    int damage = 0;
    int delCount = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_GolemAttackManager> gmanager;
    bool isStop = false;

    void Start() override;
    void Update() override;
    void PosionArea();
};

}  // namespace vrpg
