#pragma once
// One of the dark magicmon's clones: for 30 s it fights beside the hero, wandering round the
// magicmon's aim point and, every 2.5 to 4.5 s, facing a random enemy of the hero's list and
// playing its attack, whose events fire the clone's shot and start the next cycle. Far from
// the hero or with nothing to fight it walks to its home point.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BattlePlayer;
class NavMeshAgent;

class Magicmon_Alter : public Component {
    VRPG_COMPONENT(Magicmon_Alter)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kDeleteAlter, &Magicmon_Alter::DeleteAlter); }

    float lifeTime = 30;
    Ref<Animation> _ani;  // "Run" and "Attack01"
    Prefab deleteFx;
    float attackTime = 3;
    float coolTime = 0;
    Ref<BattlePlayer> bPlayer;
    Ref<NavMeshAgent> agent;
    Ref<GameObject> magicmonAttackPoint;
    int selectTargetNumber = 0;
    Vector3 BesetPoint;
    float distance = 0;
    bool isBesetPointCheck = false;
    bool isAttack = false;
    bool isTarget = false;
    Ref<GameObject> target;
    Ref<GameObject> darkmonWayPoint;  // set by the creator: the clone's home

    void Start() override;
    void Update() override;
    void Beset();
    Vector3 RandomSpherInPoint(float radius, Vector3 center);
    void DeleteAlter();

  private:
    void Head(Vector3 to, float speed);
};

// The animation events on a clone's body.
class Magicmon_AlterFraneEvent : public Component {
    VRPG_COMPONENT(Magicmon_AlterFraneEvent)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFrameEvent_AlterDamage, &Magicmon_AlterFraneEvent::FrameEvent_AlterDamage);
        t.Add(method::kFraneEvent_AlterAttackOffCheck,
              &Magicmon_AlterFraneEvent::FraneEvent_AlterAttackOffCheck);
    }

    Prefab bullet;  // the clone's shot
    Ref<Magicmon_Alter> magicmon;
    Ref<GameObject> alterAttackPoint;  // the muzzle

    void FrameEvent_AlterDamage();
    void FraneEvent_AlterAttackOffCheck();
};

}  // namespace vrpg
