#pragma once
// The brain of middle bosses, bosses and the final boss. It chases its target within
// `chaseRadius`, attacks on a cool-down once the target is in reach and dead ahead, and turns
// every attack into a skill while a skill is ready on its own timer: the skill clip is
// telegraphed by warning areas and its events spawn skill objects, dash at the target or, for
// the final boss, call in reinforcements. The final boss's death clip ends its stage.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BattleAllyState;
class BattlePlayer;
class BattlePlayerSound;
class CameraShake;
class EnemyDieResult;
class NavMeshAgent;
class PlayerBaseData;
class UI_InterFaceManager;

class EnemyAI_Boss : public Component {
    VRPG_COMPONENT(EnemyAI_Boss)
    static void RegisterMethods(MethodTable& t);

    bool isNoneVoice = false;
    // [0] attack voice, [1] death sound, [2]..[6] the sounds of the five sound events.
    std::vector<int> selectMonsterSFX;
    std::vector<Prefab> warningAreas;  // [0] and [1] warning-area templates
    Ref<GameObject> warningAreaPoint;  // the final boss: the pose its warning areas take
    // [0]..[3] skill objects; the final boss also [4]..[9] reinforcements and [10] its finale.
    std::vector<Prefab> bulletSkills;
    std::vector<Ref<GameObject>> bulletPoints;  // skill points
    Ref<GameObject> attackPoint;  // muzzle of lobbed skills and reinforcements; dash destination
    Ref<GameObject> backPoint;    // a child moved behind the boss for its death slide
    float chaseRadius = 0;
    float attackRadius = 0;  // chase stopping distance, reach of the blow, base reach of the dash
    float skillAttackRadius = 8;
    float addAttackRadius = 0;  // extra reach of the dash
    float aniRunSpeed = 1;
    float attackTime = 0;  // attack cool-down; 0 so the first attack in reach comes at once
    float coolTime = 0;    // toward attackTime every frame, and again toward newPathTime on patrol
    float newPathTime = 0;
    std::string aniName;  // the current or last attack clip
    int finalBossBulletSelect = 0;
    Ref<CameraShake> cShake;
    Ref<NavMeshAgent> agent;
    Ref<UI_InterFaceManager> interFaceManager;
    Ref<BattlePlayer> bplayer;
    Ref<BattleAllyState> bState;
    Ref<Animation> ani;
    Ref<EnemyDieResult> eResult;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    float distance = 0;
    float dashDis = 0;
    Vector3 patrolPoint{};
    float skillCoolTime = 0;
    float skillMaxTime = 0;             // 0: a skill is ready at once
    std::array<bool, 2> isAreaCheck{};  // [0] within chaseRadius, [1] in reach and dead ahead
    bool isStop = false, isAttackStart = false;
    bool isDash = false;
    bool isDashDamageCheck = false;
    bool isSkillOn = false;
    Ref<GameObject> randomPoint;  // where the random lobbed skills aim
    bool isPatrolLimit = false;   // patrol within 5 instead of 20

    void Start() override;
    void Update() override;

    void AttackStartStop();
    void DashDamage();
    void FrameEvent_SFXMonsterAttackSound01() { MonsterSound(2); }
    void FrameEvent_SFXMonsterAttackSound02() { MonsterSound(3); }
    void FrameEvent_SFXMonsterAttackSound03() { MonsterSound(4); }
    void FrameEvent_SFXMonsterAttackSound04() { MonsterSound(5); }
    void FrameEvent_SFXMonsterAttackSound05() { MonsterSound(6); }
    void FrameEvent_NormalDamage();
    void FrameEvent_Attack03Damage();
    void FrameEvent_Attack03Damage02();
    void FrameEvent_Attack04Damage(int pointIndex);
    void FrameEvent_AttackStraightDamage(int pointIndex);
    void FrameEvent_MultiAttack(int pointIndex);
    void FrameEvent_RandomMultiAttack();
    void FrameEvent_RandomMultiAttack02();
    void FrameEvent_DashAttack();
    void FrameEvent_FinalBossAttackStraightDamage(int pointIndex);
    void FrameEvent_FinalBossSpawnEnemy();
    void FrameEvent_DashFinish();
    void FrameEvent_FinalBossDie();

  private:
    void AttackStep();
    void ChooseAttack(int a, int b);
    void Patrol();
    void MonsterSound(int slot);
    void WarnAt(size_t area, const GameObject* pose);
    void WarnAtEveryPoint(size_t area);
    // Every skill event: the skill is spent, the next one comes 3-7.5 s later, the camera shakes.
    void SkillUsed(float longest = 7.5f);
    const Prefab* Skill(size_t index, const char* event) const;
    GameObject* Point(int index, const char* event) const;
    GameObject* SpawnSkill(size_t index, const char* event, Vector3 at, Quaternion rotation);
    void LobSkill(size_t index, const char* event, GameObject* destination, int stunType);
    // A lob at a point scattered within 5 of the hero.
    void RandomLob(size_t index, const char* event);
    int AreaStunType() const;
};

}  // namespace vrpg
