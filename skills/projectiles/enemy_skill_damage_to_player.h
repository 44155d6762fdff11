#pragma once
// A boss's damage area: stays where it was spawned for `deleteTime` seconds and hurts the
// party fighters within `attackRange`, once on its first frame or, with `isUseMoveType`, as
// they come in while it lives.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;
class UI_InterFaceManager;

class EnemySkillDamageToPlayer : public Component {
    VRPG_COMPONENT(EnemySkillDamageToPlayer)

    float damageValue = 1;  // scale of the hero's damage
    float addDamage = 0;    // drawn on the first frame in [2.5, 3.8]
    bool isUseMoveType = false;
    float attackRange = 0;
    float deleteTime = 0;
    float distance = 0;
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_InterFaceManager> interFaceManager;
    bool isStop = false, isStop02 = false, isStop03 = false;  // hero, golem, castle hurt
    int enemyLevel = 1;                                       // set by the spawner
    int stunType = 0;                                         // set by the spawner

    void Start() override;
    void Update() override;
    void DamageToPlayer();
};

}  // namespace vrpg
