#pragma once
// The tree golem's healing ball: it rolls for 1.2 s toward a point up to 20 away and stays;
// the first living hero within 2 picks it up for a tenth of its HP. It goes after 150 s.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class BattlePlayerSound;
class NavMeshAgent;
class UI_GolemAttackManager;
class UI_InterFaceManager;

class TreeGolem_HealingBall : public Component {
    VRPG_COMPONENT(TreeGolem_HealingBall)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kAgentOff, &TreeGolem_HealingBall::agentOff);
    }

    Ref<NavMeshAgent> agent;
    Ref<BattlePlayerSound> bSound;
    Vector3 itemPosition;
    float distance = 0;
    Ref<UI_InterFaceManager> uManager;
    Ref<UI_GolemAttackManager> gmanager;
    bool isStop = false;

    void Start() override;
    void Update() override { HealingBall(); }

    void GetNewPath();
    void agentOff();
    void HealingBall();
};

}  // namespace vrpg
