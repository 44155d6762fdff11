#pragma once
// The fire golem's fire ball: lobbed from the golem's launch point to its aim point, it burns
// every enemy within 1.2 where it lands (the roll times the template's multiplier). Its end
// comes 2 s after its throw whether or not it has landed: a ball still in the air flies on
// hidden and still burns if it lands before its removal.
#include "core/scene/method_names.h"
#include "engine/core/ref.h"
#include "skills/projectiles/lobbed_shot.h"

namespace vrpg {

class PlayerBaseData;
class UI_GolemAttackManager;

class FireGolem_FireBall : public LobbedShot {
    VRPG_COMPONENT(FireGolem_FireBall)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kMissAttack, &FireGolem_FireBall::MissAttack);
    }

    int damageValue = 1;  // multiplier of the roll
    float distance = 0;
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_GolemAttackManager> gmanager;

    void Start() override;
    // The landing burn; the argument is not used.
    void HitDamage(int LevelIndex = 0);
    void MissAttack();

  protected:
    void OnLanded() override;
};

}  // namespace vrpg
