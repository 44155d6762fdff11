#pragma once
// The ice golem's ice blast: once, when it appears, every enemy within 3 takes 0.6 of a golem
// roll; it goes 1 s later.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;
class UI_GolemAttackManager;

class IceGolem_IceAttack : public Component {
    VRPG_COMPONENT(IceGolem_IceAttack)

    int damage = 0;
    float distance = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_GolemAttackManager> gmanager;

    void Start() override;
    void HitDamage();
};

}  // namespace vrpg
