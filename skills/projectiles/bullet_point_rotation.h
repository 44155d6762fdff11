#pragma once
// A spinning shot point on a boss: it turns about its own vertical axis while the boss has no
// skill ready and pauses in steps of 3 s while one is.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class EnemyAI_Boss;

class BulletPointRotation : public Component {
    VRPG_COMPONENT(BulletPointRotation)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kStopRotation, &BulletPointRotation::StopRotation);
    }

    float speed = 0;  // 100 degrees per second per unit
    Ref<EnemyAI_Boss> eBoss;
    bool isRotateStop = false;
    bool isCheck = false;

    void Update() override;
    // Ends a pause (the spin goes on unless the skill is still ready).
    void StopRotation() { isRotateStop = isCheck = false; }
};

}  // namespace vrpg
