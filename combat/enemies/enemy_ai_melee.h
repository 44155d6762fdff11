#pragma once
// The stage's basic enemy: patrols around its spawn anchor, chases its target within
// `chaseRadius`, swings when the target is close and dead ahead, winds up a slow strong swing
// now and then once it has lost 40% of its HP, reacts to hits, jumps back when a hit makes it
// flee, and plays its death once its HP is 0.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BattleAllyState;
class BattlePlayer;
class BattlePlayerSound;
class EnemyDieResult;
class NavMeshAgent;
class UI_InterFaceManager;

class EnemyAI_Melee : public Component {
    VRPG_COMPONENT(EnemyAI_Melee)
    static void RegisterMethods(MethodTable& t);

    bool isNoneVoice = false;
    std::vector<int> selectMonsterSFX;  // [0] attack voice, [1] death sound, [2] swing sound
    Ref<GameObject> backPoint;          // a child moved behind the enemy to back off toward
    float runAniSpeed = 1;
    float chaseRadius = 0;
    float attackRadius = 0;
    float newPathTime = 0;
    float attackTime = 0;  // the current swing cool-down; 0 so the first swing comes at once
    float coolTime = 0;    // one counter toward both newPathTime and attackTime
    Ref<NavMeshAgent> agent;
    Ref<BattlePlayerSound> bSound;
    Ref<UI_InterFaceManager> interManager;
    Ref<BattlePlayer> bplayer;
    Ref<BattleAllyState> bState;
    Ref<Animation> ani;
    Ref<EnemyDieResult> eResult;
    float distance = 0;
    std::string aniName;
    Vector3 patrolPoint{};
    std::array<bool, 3> isAreaCheck{};  // [0] patrol, [1] chase, [2] attack
    bool isAreaCheckStop = false;
    bool isAvoid = false;
    bool isStop = false, isAttackStart = false;

    void Start() override;
    void Update() override;

    void AttackStartStop();
    void StrongAttackStart();
    void CoolTimeReset();
    void FrameEvent_SFXMonsterAttackSound();
    void FrameEvent_StrongAttackOFinish();
    void FrameEvent_Damage();
    void FrameEvent_AvoidFinish();

  private:
    void AreaCheck(int indexNum);
    void Patrol();
    void Chase();
    void Attack();
    void DieCheck();
    void MoveBack(float speed, float dis);
    void CrossFade(const char* clip, float fade = 0.3f);
    int Sfx(int slot) const;
};

}  // namespace vrpg
