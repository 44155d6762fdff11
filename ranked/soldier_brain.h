#pragma once
// The state machine every ranked soldier runs, for both sides: after a start delay it takes
// the nearest unit of the other side, chases it within `chaseRadius`, attacks when it is in
// reach and dead ahead (every 2..3 s, with a special now and then), breaks off for a run
// around after a number of attacks, stands idle while the hero's record says dead, and is
// counted off once when its HP reaches 0. The two sides differ in their health record, foes
// and hits (HexagonEnemisBattleProcess, HexagonFriendlyBattleProcess).
#include <array>
#include <string>
#include <vector>

#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BattleAllyState;
class NavMeshAgent;

class SoldierBrain : public Component {
  public:
    static void RegisterMethods(MethodTable& t);
    static constexpr float kTurnSpeed = 720, kChaseTurnSpeed = 180, kRunSpeed = 6;
    static constexpr float kWideReach = 5;

    int socketIndex = 0;
    float attackRadius = 2;
    float chaseRadius = 10;
    float attackValue = 1;
    std::array<int, 2> goAroundCountRandomLimit{5, 9};
    std::vector<std::string> specialAttackName;
    std::array<bool, 3> isAreaCheck{};  // far, chase, attack
    float goAroundTimeLimit = 0;
    bool isAreaCheckStop = false;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<Animation> ani;
    Ref<BattleAllyState> bState;  // the hero's record
    float distance = 0;
    std::string aniName;
    float coolTime = 0;
    float newPathTime = 0;
    float attackTime = 0;
    float goAroundTime = 0;
    Vector3 patrolPoint{}, besetPoint{};
    int skillCount = 0, skillMaxCount = 4;
    int goAroundCount = 0, goAroundMaxCount = 7;
    int arriveCount = 0;
    bool isgoAround = false, isgoAroundStart = false;
    bool isStop = false, isAttackStart = false;
    bool isSpecial = false;
    bool isDieTemp = false, isDestroyTemp = false;
    Ref<GameObject> enemy;
    float shortDis = 0;
    int damageTemp = 0;
    Ref<NavMeshAgent> agent;
    int myProperty = 0, enemyProperty = 0;
    float delayTime = 0;
    bool isBattleStart = false;

    void Start() override;
    void Update() override;

    void DelayBattleStart() { isBattleStart = true; }
    void AttackStartStop();
    void Patrol();
    void Chase();
    void Attack();
    void FindNearEnemy();
    void GetNewPath();
    void RandomBesetPath(int typeNumber);
    void AreaCheck(int indexNum);
    bool IsInAngle(const GameObject& target, float fAngle) const;
    Vector3 RandomAround(Vector3 center, float min, float max, float angleA, float angleB);
    static Vector3 RandomSpherInPoint(float minRadius, float maxRadius, Vector3 center);
    // The roll of one hit at the soldier's level with its side's weapon attack.
    int CalcuNormalDamageToPlayer();

    // ---- What a side decides ----
    virtual GameObject* Target() const = 0;
    virtual void SetTarget(GameObject* target) = 0;
    virtual bool IsDead() const = 0;
    virtual bool& AttackFlag() = 0;
    virtual bool& HitFlag() = 0;
    virtual int Level() const = 0;
    virtual int Property() const = 0;  // the element, 1..3 or 5
    virtual int WeaponAttack() const = 0;
    virtual const char* FoeTag() const = 0;
    virtual void AttackDamage() = 0;
    virtual void AttackWideDamage() = 0;
    virtual void Die() = 0;

  protected:
    // The side's own health record and level, on the first frame.
    virtual void SetUpRecord() = 0;
    // A target when there is none; the opponent's soldiers fall back to the hero.
    virtual void ChooseTarget();
    // After the frame's steps (the own soldier's second hit reaction and attack flag).
    virtual void AfterSteps() {}
    void HitReaction();
    void CrossFadeTo(const char* clip, float fade = 0.3f);

  private:
    void GoAround();
};

}  // namespace vrpg
