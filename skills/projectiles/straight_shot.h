#pragma once
// What every straight shot shares, whichever side fires it: it flies along its own forward
// axis, takes the first victim its side's search returns within its reach of its centre
// point and stops there with its hit effect, or stops with its miss effect when its stay
// time runs out; either way it removes itself after a linger. A shot that has missed still
// takes a victim that comes within reach while it lingers.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class StraightShot : public Component {
    VRPG_COMPONENT(StraightShot)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kHitProcess, &StraightShot::HitProcess);
        t.Add(method::kMissProcess, &StraightShot::MissProcess);
    }

    float speed = 0;              // units per second along the shot's forward axis; 0 after a hit or miss
    float stayTime = 0;           // seconds to the miss
    Ref<GameObject> centerPoint;  // where distances are measured from
    Ref<GameObject> bulletMesh, hitFx, missFx;
    float distance = 0;
    bool isHit = false;   // blocks the miss
    bool isStop = false;  // the victim is chosen

    void Start() override;
    void Update() override;
    virtual void HitProcess();
    void MissProcess();

  protected:
    // The first victim strictly within reach of `from`, in the side's search order.
    virtual GameObject* FindVictim(Vector3 from) = 0;
    // The hit's effect on the victim, after the shot has stopped.
    virtual void HitDamage(GameObject& victim) = 0;
    virtual float HitLinger() const { return 2; }
    virtual float MissLinger() const { return 2; }
    virtual void OnMiss() {}
};

}  // namespace vrpg
