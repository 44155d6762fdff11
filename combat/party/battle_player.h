#pragma once
// The hero in a stage. Steered only by the battle stick; standing still it locks onto the
// nearest enemy in reach and swings at it on its own. It keeps the list of enemies in search
// range that the allies pick their targets from, runs the special-attack chain the HUD opens,
// reacts to its guard and knock-downs, and shows the debuffs stun effects put on it.
#include <string>
#include <vector>

#include "combat/party/ally_leader.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class AttackState;
class BattleAllyState;
class EnemyDieResult;
class Equipment_Manager;
class NavMeshAgent;
class PlayerBaseData;
class Text;
class UI_InterFaceManager;
class UI_SpecialAttackManager;

class BattlePlayer : public Component, public AllyLeader {
    VRPG_COMPONENT(BattlePlayer)

    float speed = 7;
    float searchRange = 10;
    float attackRange = 4;
    float enemyDistance = 0;
    int normalAttackCount = 0;
    int specialAttackCount = 0;              // stays 0: the chain ends when the open slots count down to it
    float attackTime = 0.5f;                 // least time between two swings
    Ref<UI_SpecialAttackManager> uiManager;  // the special gauge
    Ref<UI_InterFaceManager> iManager;
    Ref<Equipment_Manager> eManager;
    Ref<Animation> ani;
    Ref<Text> levelUpText;
    Prefab HitFx;
    // [0] healing, [1] recovery, [2..4] swing trails, [5] guard, [6] level-up, [7] stun end.
    std::vector<Ref<GameObject>> playerFxs;
    std::vector<Prefab> skillFxs;
    Ref<GameObject> stunHardMesh, stunCurseMesh;
    std::vector<Ref<AttackState>> normalAttackState;
    std::vector<Ref<AttackState>> SpecialAttackState;

    bool isMove = false;
    bool isAttack = false;
    bool isSpecial = false;
    bool isStart = false, isFinish = false;
    bool isEnemyRunway = false;
    bool isSlow = false, isIllusion = false, isHard = false, isCurse = false;
    // The debuff views last drawn; true at creation so that the first frame draws them.
    bool isIllusionCheck = true, isCurseCheck = true, isHardCheck = true;
    Ref<GameObject> targetEnemy;
    std::vector<Ref<EnemyDieResult>> enemies;  // enemies in search range
    float coolTime = 0;                        // clip timer shared by the swings and the special chain
    Ref<BattleAllyState> allyState;
    Ref<NavMeshAgent> playerAgent;
    Ref<PlayerBaseData> pdata;
    bool isAttackRangeIn = false;

    void Start() override;
    void Update() override;

    // The stick calls it on every drag: starts steering when the hero may move, and while
    // steering drops the target and lowers the guard.
    void IsMoveProcess();
    // One step of the special chain over the slots the HUD opened, from the highest down.
    // Returns true when the chain has ended this frame (the caller empties the special
    // gauge). A count that does not name an open slot ends the chain at once.
    bool SpecialChainStep(int& activeSkillCount);

    void HealingProcess();
    void RecorveryProcess();
    std::string GetCurrentPlayingAnimation() const;

    // The record of the current target, if it still has one.
    EnemyDieResult* TargetRecord() const;

    // The party's leader: the listed enemies, the target, death and the guard.
    size_t LeaderFoeCount() const override { return enemies.size(); }
    GameObject* LeaderFoe(size_t index) const override;
    GameObject* LeaderTarget() const override { return targetEnemy.get(); }
    bool LeaderDead() const override;
    bool LeaderGuarding() const override;

  private:
    void NormalAttackStep();
    void GuardAndDownStep();
    void EnemySearch();
    void ChooseClip();
    void DebuffViews();
    void DealNormalSlots();
    void TurnToward(const GameObject& target, float factor);
    bool AnyPlaying(const std::string& clip) const;
    // The mounted body: the child "PlayerMesh" that is not on its way out.
    GameObject* Body() const;
    void CrossFade(const char* clip);
};

}  // namespace vrpg
