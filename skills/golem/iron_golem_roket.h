#pragma once
// One of the iron golem's rockets: lobbed from the golem's launch point to a random point
// within the event's radius of its aim point, turning its nose along its path, it blasts
// every enemy within 3.0 where it lands (the roll times the template's multiplier).
#include "engine/core/ref.h"
#include "skills/projectiles/lobbed_shot.h"

namespace vrpg {

class PlayerBaseData;
class UI_GolemAttackManager;

class IronGolem_Roket : public LobbedShot {
    VRPG_COMPONENT(IronGolem_Roket)

    int damageValue = 1;
    float rotationSpeed = 360;  // degrees per second the nose turns toward the landing point
    float distance = 0;
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_GolemAttackManager> gmanager;
    Ref<GameObject> centerPoint;  // set by the spawner: the aim point
    float attackAreaRadius = 0;   // set by the spawner: the landing point's scatter

    void Start() override;
    void HitDamage();

  protected:
    void OnLanded() override;
    void OnFlight() override;
    float LandHeight() const override { return 0.05f; }
};

}  // namespace vrpg
