#pragma once
// The golem ally. It takes its target from its leader's foes, runs to it and swings on a
// cool-down, guards for 2 s whenever the leader raises its guard, and plays the skill the
// golem gauge orders; the skill clips' events strike around it, spawn its skill objects or
// switch on one of its timed modes: crazy (fast, doubled hits, untouchable), giant (grown,
// heavy swings) and the alter, a second golem that fights for 90 s.
#include <array>
#include <string>
#include <vector>

#include "combat/party/ally_leader.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class AudioSource;
class BattleAllyState;
class CameraShake;
class EnemyDieResult;
class NavMeshAgent;
class PlayerBaseData;
class Transform;
class UI_GolemAttackManager;

class BattleGolem : public Component {
    VRPG_COMPONENT(BattleGolem)
    static void RegisterMethods(MethodTable& t);

    // A skill entry: a template to spawn, or an object of the golem to switch or to read a
    // position from.
    struct SkillFx {
        Prefab prefab;
        Ref<GameObject> object;
    };

    std::vector<AudioClipRef> soundClips;  // [3] the crazy-mode loop and the rocket sound
    float testValue = 1;                   // the giant's growth and shrink per second
    Ref<GameObject> backPoint;
    Ref<GameObject> attackFxPoint;
    Ref<GameObject> attackStartPoint, attackDesPoint;
    float attackRange = 2.5f, searchRange = 12;
    std::vector<SkillFx> skillFxs;
    Prefab jumpAttackFx, dieFx, attackHitFx;
    float coolTime = 0;
    float attackTime = 3;
    int damage = 0;
    std::string aniName;
    float distance = 0, distanceToPlayer = 0;
    Ref<GameObject> golemPoint;
    AllySide side;
    LeaderRef leader;
    Ref<NavMeshAgent> agent;
    Ref<UI_GolemAttackManager> gmanager;
    Ref<BattleAllyState> gAllyState;
    Ref<Animation> ani;
    Ref<AudioSource> aSource;
    Ref<PlayerBaseData> pdata;
    Ref<CameraShake> cShake;
    bool isScaleBigCheck = false, isScaleSmallCheck = false;
    std::array<bool, 2> isAreaCheck{};  // [0] chase reach, [1] attack reach
    bool isAttack = false;
    bool isSkill = false;
    bool isBigMode = false;
    int skillState = 0;
    Ref<GameObject> target;
    bool isSwitch = false;
    // The golem's level for its damage; 0 reads the chosen golem's level from the player state.
    int golemLevel = 0;

    void Start() override;
    void Update() override;

    void EnemySearch();
    void NormalAttackPrcess();
    void SkillAttackProcess();
    void Defence();
    void MoveBack(float speed, float dis);
    void AgentOff();
    void AgentOn();
    void LoofSoundPlayer(int indexNum);
    Vector3 RandomAround(Vector3 center, float min, float max);
    void RotateSpeedUp(float speed);

    void FrameEvent_NormalDamage();
    void FrameEvent_JumpAttackDamage() { JumpHits(1.5f, false); }
    void FrameEvent_DoubleJumpAttackDamage() { JumpHits(1.7f, true); }
    void FrameEvent_SingleSkill(int skillIndex);
    void FrameEvent_RecoveryBall(int skillIndex);
    void FrameEvent_ParabolaSkill(int skillIndex);
    void FrameEvent_IceAttack(int attackPoint);
    void FrameEvent_IceKnife();
    void FrameEvent_RoketAttack(float attackAreaRadius);
    void FrameEvent_BombSphere();
    void FrameEvent_CrazyMode();
    void FrameEvent_SpawnAlter();
    void FrameEvent_BigGolem();
    void FrameEvent_SFXSound(int indexNum);
    void FrameEvent_Die();
    void FraneEvent_AttackOffCheck();
    void FrameEvent_DownFinish();
    void DefenceFinish();
    void CrazyModeOff();
    void BigModeOff();

    // R: the golem's damage draw for its level and the hero's base attack.
    int DamageDraw();
    // The same draw for any golem level (the skill objects' roll).
    static int Roll(const PlayerBaseData& pdata, int golemLevel);
    bool IsAlter() const;
    bool IsCrazy() const;
    // Releases the golem's hold on its foe (the foe died).
    void ReleaseTarget();

  private:
    void JumpHits(float factor, bool always);
    void GiantStep();
    void AgentStep();
    bool Down() const;
    bool Guarding() const;
    void CrossFade(const std::string& clip);
    GameObject* SpawnSkill(int index, Vector3 at, Quaternion rotation);
    void ClearSkillPointUp();
    void Shake();
};

}  // namespace vrpg
