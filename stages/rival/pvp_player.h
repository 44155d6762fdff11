#pragma once
// The rival adventurer's brain on "PVPPlayer_Root": it sets itself up from a profile (rolled
// near the hero's level in a stage, read from the matched opponent in the ranked battle),
// patrols, chases and swings at its target, plays a special after three or four landed
// swings, guards against the hero's specials, goes around its target throwing a bottle after
// seven, drinks its recovery once charged and low, and dies at 0 HP. Its clips' events land
// on its body (PVPFrameEvent). It leads its dog and magicmon as the hero leads the party's.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/party/ally_leader.h"
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "stages/rival/rival_profile.h"

namespace vrpg {

class Animation;
class BattleAllyState;
class BattlePlayer;
class EnemyDieResult;
class EnemyHUD;
class HexagonBaseData;
class NavMeshAgent;
class PlayerBaseData;
class PvpEquipment;

class PVPPlayer : public Component, public AllyLeader {
    VRPG_COMPONENT(PVPPlayer)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kRadiusIni, &PVPPlayer::RadiusIni);
        t.Add(method::kAttackStartStop, &PVPPlayer::AttackStartStop);
    }

    static constexpr const char* kRootName = "PVPPlayer_Root";

    std::string pvpPlayerName = "PVPName";
    float attackRadius = 3.5f;
    float chaseRadius = 50;
    Prefab dieFx;
    Prefab hitFx;
    Prefab posionBottle;
    Ref<GameObject> backPoint;
    Ref<GameObject> bottlePoint;
    Ref<GameObject> skillPoint;
    // [0..2] the swing trails, [3] the guard effect, [4] the recovery effect.
    std::vector<Ref<GameObject>> pvpPlayerFx;
    std::vector<Prefab> skillfx;
    float attackTime = 1;
    float recoveryTime = 0.15f;
    float recoveryMaxTime = 0;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<BattlePlayer> bplayer;
    Ref<BattleAllyState> bState;
    int arriveCount = 0;
    int skillMaxCount = 3;
    float distance = 0;
    std::string aniName;
    float goAroundTime = 0;
    float newPathTime = 0;
    Vector3 patrolPoint;
    Vector3 besetPoint;
    Ref<Animation> ani;
    std::array<bool, 3> isAreaCheck{};  // [0] patrol, [1] chase, [2] attack
    bool isAreaCheckStop = false;
    bool isgoAroundStart = false;
    float coolTime = 0;
    Ref<PvpEquipment> pEquip;
    Ref<EnemyDieResult> eResult;
    int skillCount = 0;
    int goAroundCount = 0;
    bool isRecoveryOn = false;
    bool isStop = false;
    bool isAttackStart = false;
    bool isShield = false;
    bool isShieldHit = false;
    bool isDefenceCheck = false;
    bool isgoAround = false;
    bool isSpecial = false;
    Ref<NavMeshAgent> agent;
    Ref<EnemyHUD> enemyHud;
    // Set before the rival's first frame, this profile is used (checked) instead of a stage
    // roll or the ranked opponent.
    std::optional<RivalProfile> profile;

    void Start() override;
    void Update() override;

    void RadiusIni();
    void HexagonBattleInitialization();
    void PVPInitialization();
    void FindNearEnemy();
    void AreaCheck(int indexNum);
    bool IsInAngle(const Transform& target, float fAngle) const;
    void Patrol();
    void Chase();
    void Attack();
    void Recovery();
    void ShieldDefence();
    void Die();
    void RandomBesetPath();
    void MoveBack(float speed, float dis);
    void GetNewPath();
    void RandomSpecialAttack();
    void RandomNormalAttack();
    void AttackStartStop();
    Vector3 RandomAround(Vector3 center, float min, float max);

    // The rival's guard and go-around end the same way: the hold and the guard flags cleared,
    // and the next swing due 0.3 s later.
    void EndGuard();

    GameObject* Target() const;
    bool Dead() const;

    // The rival leads its pets: its one foe is its target while it chases or attacks; the
    // magicmon shoots only while it attacks; the pets stand down when it or the hero is dead.
    size_t LeaderFoeCount() const override;
    GameObject* LeaderFoe(size_t index) const override;
    GameObject* LeaderTarget() const override;
    bool LeaderDead() const override;
    bool LeaderGuarding() const override { return isShield; }
    bool LeaderEngaged() const override { return isAreaCheck[2]; }

  private:
    void SetUp();
    void TakeProfile(RivalProfile p);
    void FightStep();
    void GoAroundStep();
    void AgentStep();
    void TakeTarget();
    void CrossFade(const std::string& clip);
    bool Playing(const std::string& clip) const;
    bool isSetUp_ = false;
};

// The rival of the scene, or null.
PVPPlayer* FindRival();

}  // namespace vrpg
