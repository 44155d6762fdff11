#pragma once
// A straight enemy shot (ranged enemies, stone traps): flies along its own forward axis and
// hits the first party fighter within its range (2.0 for a trap's shot, else 0.6), or
// misses when its stay time runs out.
#include "engine/core/ref.h"
#include "skills/projectiles/enemy_shot_hit.h"
#include "skills/projectiles/straight_shot.h"

namespace vrpg {

class PlayerBaseData;
class UI_InterFaceManager;

class Bullet_EnemyStraight : public StraightShot {
    VRPG_COMPONENT(Bullet_EnemyStraight)

    float attackRange = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_InterFaceManager> interManager;
    int damage = 0;
    EnemyShotData shot;
    bool isTrap = false;

    void Start() override;
    void HitDamage(GameObject& target) override;

  protected:
    GameObject* FindVictim(Vector3 from) override { return FirstPartyFighterWithin(from, attackRange); }
    float MissLinger() const override { return 3; }
};

}  // namespace vrpg
