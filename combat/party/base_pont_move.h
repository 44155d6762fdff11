#pragma once
// A follow point of the party's allies ("Golem_Point", "MagicMon_Point", "Dog_Point", ...):
// it walks along the navigation mesh after the base object its flags name, so the allies'
// homes keep up with the hero without cutting through walls. The last set flag wins.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class NavMeshAgent;

class BasePontMove : public Component {
    VRPG_COMPONENT(BasePontMove)

    bool isPvp = false;  // a point of the rival's pets: bases set by the scene, found by nothing
    Ref<NavMeshAgent> agent;
    Ref<GameObject> golemPointBase, magicmonPointBase, besetWayPointBase, dogPointBase, finalBossPoint,
        npcPointBase, playerBackPoint;
    bool isGolemPoint = false, isMagicmonPoint = false, isDogPoint = false, isNPCPoint = false,
         isAlterPoint = false, isFinalBossPoint = false;

    void Start() override;
    void Update() override;

  private:
    void Follow(bool flag, const Ref<GameObject>& base);
};

}  // namespace vrpg
