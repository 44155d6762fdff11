#pragma once
// A boss's lobbed skill shot: flies the ballistic arc from `StartPos` to `DestPos` and, where
// it lands, hurts every party fighter within `attackRange`. It hurts nobody in flight and has
// no time-out: a landing point high in the air leaves it resting at the arc's end.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "skills/projectiles/ballistic_arc.h"

namespace vrpg {

class PlayerBaseData;
class UI_InterFaceManager;

class EnemySkillParabolaToPlayer : public Component {
    VRPG_COMPONENT(EnemySkillParabolaToPlayer)

    float damageValue = 1;
    float addDamage = 0;  // drawn on the first frame in [2.5, 3.8]
    float attackRange = 0;
    BallisticArc arc;             // speed and apex height from the template
    float bulletRotation = 1500;  // spin of the body, degrees per second about its x axis
    Ref<GameObject> bulletMesh, groundFx;
    Ref<GameObject> startPoint, destPoint;  // the template's markers holding the arc's ends
    float distance = 0;
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_InterFaceManager> interFaceManager;
    bool isHit = false;                     // landed
    bool isStop = false, isStop02 = false;  // hero, golem hurt
    Ref<GameObject> StartPos, DestPos;      // set by the spawner
    int enemyLevel = 1;
    int stunType = 0;

    void Start() override;
    void Update() override;
    void HitDamage();
};

}  // namespace vrpg
