#pragma once
// A tornado of the wind magicmon: for 25 s it wanders from one random point to the next
// within 15 of its centre and hurts every enemy it newly touches by a quarter of a magicmon
// roll.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class NavMeshAgent;
class PlayerBaseData;

class Magicmon_TornadoMove : public Component {
    VRPG_COMPONENT(Magicmon_TornadoMove)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kDeleteBullet, &Magicmon_TornadoMove::DeleteBullet);
    }

    Prefab deleteFx;
    Ref<NavMeshAgent> agent;
    Ref<PlayerBaseData> pdata;
    Vector3 patrolPoint;
    int damage = 0;
    Ref<GameObject> centerPoint;  // set by the creator: the wander centre

    void Start() override;
    void Update() override { Patrol(); }
    void OnTriggerEnter(Collider& other) override;
    void Patrol();
    void GetNewPath();
    Vector3 RandomSpherInPoint(float radius, Vector3 center);
    void DeleteBullet();
};

}  // namespace vrpg
