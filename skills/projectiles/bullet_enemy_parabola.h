#pragma once
// A lobbed enemy shot (ranged enemies, cannon traps): flies the ballistic arc to where its
// target stood at launch and hits the first party fighter it comes within 1.0 of; otherwise
// it lands, or freezes in the air when its 3 s run out.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "skills/projectiles/ballistic_arc.h"
#include "skills/projectiles/enemy_shot_hit.h"

namespace vrpg {

class PlayerBaseData;
class UI_InterFaceManager;

class Bullet_EnemyParabola : public Component {
    VRPG_COMPONENT(Bullet_EnemyParabola)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kHitProcess, &Bullet_EnemyParabola::HitProcess);
    }

    BallisticArc arc;             // speed from the template; 0 after a hit
    float bulletRotation = 1500;  // spin of the body, degrees per second about its x axis
    Ref<GameObject> bulletMesh, hitFx, groundFx;
    Ref<GameObject> startPoint, destPoint;  // the template's markers holding the arc's ends
    float distance = 0;
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<UI_InterFaceManager> interManager;
    bool isCheck = false;               // hit or landed: no further hit
    bool isHit = false;                 // the end effect has run
    Ref<GameObject> StartPos, DestPos;  // set by the spawner
    EnemyShotData shot;

    void Start() override;
    void Update() override;
    void HitProcess();
    void HitDamage(GameObject& target);

  private:
    GameObject& Root() { return transform().root().gameObject(); }
};

}  // namespace vrpg
