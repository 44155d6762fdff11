#pragma once
// The stages' traps. Their damage grows with the hero's level through the enemy level table
// (ND: `NomalDamage` of the hero's level). A cannon turns toward the hero within its range
// and lobs a shot every attack cycle; it can be destroyed for stone loot and counts for the
// quest. A gear and a rolling log move on their paths and hit whoever they touch; a lava pool
// flares while the hero stays near and burns who stands close; a stone thrower shoots while
// the hero is in its zone.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace vrpg {

class Animation;
class BattleAllyState;
class EnemyDieResult;
class Item_Manager;
class PlayerBaseData;
class QuestCheckProcess;

// The gear's and the roller's hit on a touching fighter: ND scaled by a factor of 4 to 6.5,
// the guard taking its share; an unguarded hero is knocked down and shown a critical.
// Returns the damage dealt, or -1 when `other` is no party fighter.
int TrapContactHit(Component& trap, Collider& other, const PlayerBaseData& p);

class TrapCannon : public Component {
    VRPG_COMPONENT(TrapCannon)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFrameEvent_ParabolaShoot, &TrapCannon::FrameEvent_ParabolaShoot);
        t.Add(method::kFrameEvent_HitOff, &TrapCannon::FrameEvent_HitOff);
        t.Add(method::kFremeEvent_CannonDieResult, &TrapCannon::FremeEvent_CannonDieResult);
    }
    static constexpr float kTurnSpeed = 720 * 0.2f;  // degrees per second

    float attackRange = 20;
    float attackTime = 5;
    Prefab bulletPrefab;
    Prefab dieFx;
    Ref<GameObject> attackPoint;
    Ref<GameObject> target;
    float distance = 0;
    Ref<Animation> ani;
    Ref<EnemyDieResult> eResult;
    Ref<Item_Manager> iManager;
    Ref<QuestCheckProcess> qCheck;
    Ref<PlayerBaseData> pdata;
    bool isAttack = false;

    void Start() override;
    void Update() override;
    Routine AttackAni();
    void FrameEvent_ParabolaShoot();
    void FrameEvent_HitOff();
    void FremeEvent_CannonDieResult();
};

class TrapGear : public Component {
    VRPG_COMPONENT(TrapGear)
    Ref<GameObject> trapMesh;
    std::vector<Ref<GameObject>> wayPoint;
    float moveSpeed = 0, rotateSpeed = 0;
    int damage = 0;
    int currentPoint = 0;
    Ref<PlayerBaseData> pdata;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

class TrapRolling : public Component {
    VRPG_COMPONENT(TrapRolling)
    float rotateSpeed = 0, moveSpeed = 0;
    Ref<GameObject> trapMesh;
    std::vector<Ref<GameObject>> trapPoint;  // [0] far end, [1] near end, by local z
    Ref<PlayerBaseData> pdata;
    int damage = 0;
    bool isCheck = false;  // rolling back

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

class TrapLava : public Component {
    VRPG_COMPONENT(TrapLava)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kShowLava, &TrapLava::ShowLava);
        t.Add(method::kAttackLava, &TrapLava::AttackLava);
    }
    static constexpr float kArea = 20, kHeroBurn = 7, kGolemBurn = 8;

    Ref<GameObject> lavaMesh;
    Ref<PlayerBaseData> pdata;
    Ref<GameObject> bPlayer;
    Ref<GameObject> bGolem;
    float distance = 0;
    bool isAttackArea = false;
    bool isAttack = false;

    void Start() override;
    void Update() override;
    void ShowLava();
    void AttackLava();
};

class TrapStone : public Component {
    VRPG_COMPONENT(TrapStone)
    float attackTime = 5;
    int stunType = 0;
    float destroystayTime = 2;
    Prefab bulletPrefab;
    Ref<GameObject> spawnPoint;
    float coolTime = 0;
    Ref<PlayerBaseData> pdata;
    bool isAttackAreaIn = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ShootBullet();
};

}  // namespace vrpg
