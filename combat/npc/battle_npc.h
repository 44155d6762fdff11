#pragma once
// The field-quest NPC some quest spawn groups bring (tag "NPC"). Until its quest is accepted
// it wanders and, with the hero near, faces it and shows the offer window; accepted, it
// places its quest's enemies, items or animals at the group's quest points, follows the hero
// as a ranged ally (a shot or a healing cast on a cool-down) and counts each finished target.
// At the quest's count it pays once, sweeps what is left of its quest and leaves.
#include <array>
#include <vector>

#include "combat/party/ally_leader.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animator;
class BattleAllyState;
class BattlePlayer;
class BattlePlayerSound;
class Image;
class NavMeshAgent;
class PlayerBaseData;
class QuestGroupProcess;
class Text;
class UI_InterFaceManager;
class UI_NpcDialogManager;

class BattleNPC : public Component {
    VRPG_COMPONENT(BattleNPC)
    static void RegisterMethods(MethodTable& t);

    static constexpr int kQuestTypes = 3;

    Prefab speechPrefab;
    std::array<Prefab, kQuestTypes> questPrefabs;  // by quest type
    Ref<GameObject> miniMapMark;
    Prefab BulletPrefab;
    Prefab QuestFinishFx;
    float attackTime = 3;                            // attack cool-down; also the time between wander points
    std::array<int, kQuestTypes> targetNameIndex{};  // field-quest rows by quest type
    Ref<GameObject> attackPoint;
    Ref<GameObject> hudRoot;
    Ref<Text> questText;
    Ref<Image> questGauge;
    Ref<GameObject> speechPoint;
    float coolTime = 0;
    Ref<GameObject> target;
    Ref<BattlePlayer> bPlayer;
    Ref<BattleAllyState> bState;
    Ref<Animator> ani;
    Ref<GameObject> npcPoint;  // "NPC_Point"
    Vector3 patrolPoint;
    float distance = 0;
    int selectTargetNumber = 0;
    Ref<UI_InterFaceManager> uManager;
    Ref<UI_NpcDialogManager> dMamager;
    bool isPatrolStop = false;
    bool isAttack = false, isTarget = false;
    bool isCheck = false;
    bool isTalk = false;
    bool isQuest = false;
    int state = 0;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    Ref<QuestGroupProcess> qProcess;
    Ref<NavMeshAgent> agent;
    Ref<GameObject> CastingFx;
    bool isCollection = false, isCapture = false, ishunting = false;
    bool isquestBossPrefab = false;
    bool isHighLanguage = false;
    int questCurrentCount = 0;
    int questMaxCount = 0;
    int questType = 0;
    AllySide side;  // whose hero the NPC follows and whose foes it shoots
    LeaderRef leader;

    void Start() override;
    void Update() override;

    void SetState(int newState);
    void NpcQuestCreate();
    void UIUpdateView();
    // One target done. Targets finished once the count is reached (in the time before the
    // clean-up) are ignored: the quest pays once.
    void NPCQuesResult(int nameIndex);
    void FraneEvent_DamageParabola();
    void FraneEvent_DamageStraight();
    void FraneEvent_DamageCasting();
    void FraneEvent_AttackOffCheck();

    // The field-quest row of the drawn quest type.
    int QuestRow() const;
    bool finishing() const { return questCurrentCount >= questMaxCount && isQuest; }

  private:
    void FightStep();
    void FollowStep();
    void OfferStep();
    void WanderStep();
    void GoToPoint();
    float PointDistance() const;
    void BubbleSpeechCreate(const std::string& dialog);
    void PayReward();
    Routine QuestFinish();
    GameObject* SpawnShot();
};

}  // namespace vrpg
