#pragma once
// A poison ball: it homes on its target (gone: it bursts) or drifts to the magicmon's aim
// point (bursting within 2.0 of it), a fixed step each frame, and every 1.2 s from its start
// poisons every enemy within 1.0 by 0.15 of a magicmon roll. It bursts after 15 s at most.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;

class Magicmon_PoisonBall : public Component {
    VRPG_COMPONENT(Magicmon_PoisonBall)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kEnemyDamage, &Magicmon_PoisonBall::EnemyDamage);
        t.Add(method::kDeleteBullet, &Magicmon_PoisonBall::DeleteBullet);
    }

    float speed = 1;  // the step each frame is speed x 0.1, whatever the frame time
    Prefab deleteFx;
    int damage = 0;
    Ref<GameObject> magicmonAttackPoint;
    Ref<PlayerBaseData> pdata;
    Ref<GameObject> target;     // set by the creator
    bool isNoneTarget = false;  // set by the creator: drift to the aim point

    void Start() override;
    void Update() override;
    void EnemyDamage();
    void DeleteBullet();

  private:
    void StepToward(Vector3 to);
    bool isDeleted_ = false;
};

}  // namespace vrpg
