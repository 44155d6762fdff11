#pragma once
// A straight enemy shot (ranged enemies, stone traps): flies along its own forward axis and
// hits the first party fighter within its range (2.0 for a trap's shot, else 0.6), or
// misses when its stay time runs out.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "skills/projectiles/enemy_shot_hit.h"

namespace vrpg {

class PlayerBaseData;
class UI_InterFaceManager;

class Bullet_EnemyStraight : public Component {
    VRPG_COMPONENT(Bullet_EnemyStraight)
    static void RegisterMethods(MethodTable& t) {
        t.Add("HitProcess", &Bullet_EnemyStraight::HitProcess);
        t.Add("MissProcess", &Bullet_EnemyStraight::MissProcess);
    }

    float speed = 0;              // units per second along the shot's forward axis; 0 after a hit or miss
    float stayTime = 0;           // seconds to the miss
    Ref<GameObject> centerPoint;  // where distances are measured from
    Ref<GameObject> bulletMesh, hitFx, missFx;
    float attackRange = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_InterFaceManager> interManager;
    int damage = 0;
    float distance = 0;
    bool isHit = false;   // blocks the miss
    bool isStop = false;  // the victim is chosen
    EnemyShotData shot;
    bool isTrap = false;

    void Start() override;
    void Update() override;
    void HitProcess();
    void MissProcess();
    void HitDamage(GameObject& target);
};

}  // namespace vrpg
