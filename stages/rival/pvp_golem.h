#pragma once
// The rival's golem: an enemy-side fighter with its own health record. It takes its level
// from the local hero's first golem and its HP and hits from the rival's level, joins the
// fight once the rival chases or attacks, keeps its target until that is gone, swings every
// 3 s and, after three or four landed swings, plays one of two jump specials that strike
// every party fighter within 5. At the rival's death it falls too.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class AudioSource;
class BattleAllyState;
class CameraShake;
class EnemyDieResult;
class NavMeshAgent;
class PVPPlayer;
class PlayerBaseData;

class PVPGolem : public Component {
    VRPG_COMPONENT(PVPGolem)
    static void RegisterMethods(MethodTable& t);

    int kind = 1;  // the golem kind: its name on the plate
    std::vector<AudioClipRef> soundClips;
    Prefab dieFx;
    Prefab skillFx;
    float attackRange = 4;
    float searchRange = 10;
    float attackTime = 3;
    float coolTime = 0;
    float distance = 0;
    std::string aniName;
    int damage = 0;
    int skillCount = 0;
    int maxSkillCount = 3;
    Ref<GameObject> golemPoint;
    Ref<PVPPlayer> pPlayer;
    Ref<PlayerBaseData> pdata;
    Ref<AudioSource> aSource;
    Ref<BattleAllyState> bState;
    Ref<EnemyDieResult> eResult;
    Ref<NavMeshAgent> agent;
    Ref<Animation> ani;
    Ref<CameraShake> cShake;
    bool isStop = false, isAttackStart = false;
    bool isAreaCheckStop = false;
    std::array<bool, 3> isAreaCheck{};  // [0] idle, [1] chase, [2] attack
    bool isAttack = false;
    bool isSkill = false;
    Ref<GameObject> target;

    void Start() override;
    void Update() override;

    void GolemHpIni();
    void AreaCheck(int indexNum);
    void FindNearEnemy();
    void EnemySearch();
    void NormalAttackPrcess();
    void SkillAttackProcess();
    void AttackStartStop();

    void FrameEvent_PVPNormalDamage();
    void FrameEvent_PVPJumpAttackDamage();
    void FraneEvent_PVPAttackOffCheck();
    void FrameEvent_PVPDie();
    void FrameEvent_SFXSound(int indexNum);

    // A swing's roll: int(MinAttack x B) .. int(MaxAttack x B) - 1 of the golem row, B the
    // rival level's base attack.
    int DamageRoll();

  private:
    int GolemLevel() const;
    int RivalBaseAttack() const;
    int RivalOutfit() const;
    void CrossFade(const char* clip);
    bool Dead() const;
};

}  // namespace vrpg
