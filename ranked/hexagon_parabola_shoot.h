#pragma once
// A lobbed shot of the ranked battle (bombs, magic balls, healing shots), for either side:
// it flies the ballistic arc to where its target stood at launch. An ordinary shot hits the
// first unit of the other side it comes within `attackRange` of, or lands, or freezes in the
// air when its 3 s run out. A kept shot hits nothing in flight: it lies where it lands and
// 3 s later bursts on every unit of the other side in its radius, or heals every unit of its
// own side there.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ranked/ranked_shot_hits.h"
#include "skills/projectiles/ballistic_arc.h"

namespace vrpg {

class HexagonParabolaShoot : public Component {
    VRPG_COMPONENT(HexagonParabolaShoot)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kHitProcess, &HexagonParabolaShoot::HitProcess);
        t.Add(method::kBigBombProcess, &HexagonParabolaShoot::BigBombProcess);
        t.Add(method::kMagicHealingProcess, &HexagonParabolaShoot::MagicHealingProcess);
    }

    RankedShot shot;      // side, weapon factor and what the firing event tells
    bool isKeep = false;  // no hit in flight; bursts 3 s after landing
    bool isHealing = false;
    float attackRange = 1;
    BallisticArc arc;  // speed, height and apex time from the template; speed 0 after a hit
    float bulletRotation = 1500;
    Ref<GameObject> bulletMesh, hitFx, groundFx;
    Ref<GameObject> startPoint, destPoint;  // the template's arc markers
    float distance = 0;
    int damage = 0;
    bool isCheck = false;  // hit, landed or burst
    bool isHit = false;    // the end of the flight is handled
    Ref<GameObject> StartPos, DestPos;

    void Start() override;
    void Update() override;
    // The hit test in flight: one victim at most.
    void AddDamage(float attackDis);
    void HitProcess();
    void BigBombProcess();
    void MagicHealingProcess();

  private:
    GameObject& Root() { return transform().root().gameObject(); }
    bool Landed() const { return transform().position().y <= 0.1f; }
    void Fly();
    void EndBurst();
};

}  // namespace vrpg
