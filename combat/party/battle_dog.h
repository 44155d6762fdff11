#pragma once
// The dog ally ("Dog_Root"): waits at its follow point while its leader fights and runs out
// on a cool-down to bite a random listed foe, and while its leader fights nobody sniffs out
// hidden items ahead of it and digs them up. A slowing stun on the hero slows it too. Its
// clips' events land on the model below (BattleDog_Event).
#include <string>

#include "combat/party/ally_leader.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animator;
class BattlePlayerSound;
class NavMeshAgent;
class PlayerBaseData;
class Text;

class BattleDog : public Component {
    VRPG_COMPONENT(BattleDog)

    static constexpr const char* kRootName = "Dog_Root";

    float attackTime = 4;
    float attackRange = 1.5f;
    float findItemRange = 6;
    Ref<GameObject> speechBuble;
    Ref<Text> speechText;
    float coolTime = 0;
    AllySide side;
    LeaderRef leader;
    Ref<Animator> ani;
    Ref<GameObject> dogPoint;
    float distance = 0;
    int selectTargetNumber = 0;
    bool isTimeStop = false;
    bool isFind = false;
    bool isAttack = false;
    bool isTarget = false;
    bool isSlow = false;
    int state = 0;
    Ref<NavMeshAgent> agent;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    Ref<GameObject> targetItem;
    Ref<GameObject> target;
    std::string homePointName = "Dog_Point";
    float runSpeed = 8;
    bool isDie = false;  // set from outside when its leader falls: it leaves with dieFx
    Prefab dieFx;

    void Start() override;
    void Update() override;

    void SetState(int newState);
    float RunSpeed() const { return isSlow ? 2.0f : runSpeed; }

  private:
    void GoHome();
    void IdleOrRun();
    void ItemSearch();
    void FightStep(AllyLeader& lead);
};

// The dog of the stage, or null when the stage has none.
BattleDog* FindStageDog();

}  // namespace vrpg
