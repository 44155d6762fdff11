#pragma once
// The magicmon ally's brain on its root: it roams a ring around its leader while there are
// foes, shoots a random listed foe on a cool-down, casts the skill the magicmon gauge
// ordered where it stands, and otherwise returns to its follow point. Its clips' events land
// on the model below (BattleMagicmon_Event).
#include <string>

#include "combat/party/ally_leader.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animator;
class NavMeshAgent;

class BattleMagicmon : public Component {
    VRPG_COMPONENT(BattleMagicmon)

    float attackTime = 3;
    float newPathTime = 0;
    Prefab normalBulletPrefab;
    float coolTime = 0;
    float newPathCoolTime = 0;
    AllySide side;
    LeaderRef leader;
    Ref<Animator> ani;
    Ref<NavMeshAgent> agent;
    Ref<GameObject> magicmonPoint;
    Vector3 besetPoint;
    int selectTargetNumber = 0;
    bool isSkill = false;
    bool isAttack = false;
    bool isTarget = false;
    int skillState = 0;
    Ref<GameObject> target;
    std::string homePointName = "MagicMon_Point";
    bool isDie = false;  // set from outside when its leader falls: it leaves with dieFx
    Prefab dieFx;

    void Start() override;
    void Update() override;

    void SetState(int newState);

  private:
    void GoHome();
    void RoamStep();
    GameObject* FoeHero() const;
};

}  // namespace vrpg
