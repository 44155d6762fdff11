#pragma once
// The iron golem's rolling bomb: it appears near the hero, rolls for 30 s from one random
// point to the next within 17 of the magicmon's aim point, and hurts every enemy it newly
// touches by a fifth of a golem roll, rolling on.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class NavMeshAgent;
class PlayerBaseData;
class UI_GolemAttackManager;

class IronGolem_BombSphere : public Component {
    VRPG_COMPONENT(IronGolem_BombSphere)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kDeleteBullet, &IronGolem_BombSphere::DeleteBullet);
    }

    Ref<GameObject> bulletMesh;
    Prefab deleteFx, hitFx;
    Ref<NavMeshAgent> agent;
    Ref<PlayerBaseData> pdata;
    Ref<UI_GolemAttackManager> gmanager;
    Vector3 patrolPoint;
    int damage = 0;
    Ref<GameObject> centerPoint;  // set by the spawner: the wander centre

    void Start() override;
    void Update() override { Patrol(); }
    void OnTriggerEnter(Collider& other) override;
    void Patrol();
    void GetNewPath();
    void DeleteBullet();
};

}  // namespace vrpg
