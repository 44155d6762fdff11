#pragma once
// A boss's wave: travels along its own forward axis for `deleteTime` seconds and hurts the
// party fighters it passes within `attackRange`.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;
class UI_InterFaceManager;

class EnemySkillStraightToPlayer : public Component {
    VRPG_COMPONENT(EnemySkillStraightToPlayer)

    float damageValue = 1;
    float addDamage = 0;  // drawn on the first frame in [2.5, 3.8]
    float speed = 0;      // units per second along the forward axis
    float attackRange = 0;
    float deleteTime = 0;
    float distance = 0;
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_InterFaceManager> interFaceManager;
    bool isStop = false, isStop02 = false, isStop03 = false;  // hero, golem, castle hurt
    int enemyLevel = 1;
    int stunType = 0;

    void Start() override;
    void Update() override;
    void DamageToPlayer();
};

}  // namespace vrpg
