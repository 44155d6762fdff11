/*
 * Drives the rival fighter from set-up to death. SetUp links the components and applies a profile,
 * which fixes level, HP, name, gear, pet and golem; if a required component is absent, isSetUp_
 * stays false and Update does nothing. Each frame then takes a target, fights unless a guard or a
 * run around the target is on, sets the agent, and checks for death, in an order that matters
 * because later steps overwrite agent settings of earlier ones. The target, HP and death flag live
 * in the shared EnemyDieResult record, and the rival's golem reads isAreaCheck to know when to
 * join in.
 */
#include "stages/rival/pvp_player.h"

#include <algorithm>

#include "combat/enemies/enemy_brain_steps.h"
#include "combat/health/armor_bonus.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "combat/health/enemy_hud.h"
#include "combat/party/battle_player.h"
#include "core/scene/geometry.h"
#include "core/scene/move_utill.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/potions/bullet_posion_bottle.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/rival_hits.h"

namespace vrpg {

namespace {

constexpr float kRadiusDelay = 5;
constexpr float kAttackRadius = 3.5f, kChaseRadius = 50;
constexpr float kTurnSpeed = 720, kChaseTurnSpeed = 180;
constexpr float kFacingAngle = 1;  // the target within half a degree of straight ahead
constexpr float kHoldSeconds = 1.5f;
constexpr float kFirstSwing = 1, kBetweenSwings = 1.3f, kAfterGuard = 1;
constexpr int kGoAroundAfter = 7;
constexpr float kGoAroundStep = 0.7f;
constexpr int kGoAroundSteps = 3;
constexpr float kArrived = 0.1f;
constexpr float kRunSpeed = 6;
constexpr float kRecoverBelow = 0.4f;
constexpr float kPatrolReach = 80;
constexpr float kDeathSeconds = 3;
constexpr int kRecoveryFx = 4;
constexpr const char* kFriendlyTag = "Friendly";
constexpr const char* kGolemTag = "Golem";

}  // namespace

// Looks the rival up by its root object's name and returns null when there is none, so callers
// have to check.
PVPPlayer* FindRival() {
    GameObject* root = Find(PVPPlayer::kRootName);
    return root ? root->GetComponent<PVPPlayer>() : nullptr;
}

void PVPPlayer::Start() { SetUp(); }

void PVPPlayer::SetUp() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    if (GameObject* hero = FindWithTag(kPlayerTag)) {
        bplayer = hero->GetComponent<BattlePlayer>();
        bState = hero->GetComponent<BattleAllyState>();
    }
    agent = GetComponent<NavMeshAgent>();
    eResult = GetComponent<EnemyDieResult>();
    pEquip = GetComponent<PvpEquipment>();
    if (!enemyHud && eResult) enemyHud = eResult->enemyHud;
    if (!eResult || !pEquip || !pdata) {
        Log::Error("PVPPlayer: the rival needs its health record, its equipment and the player state");
        return;
    }
    // A profile that is already there wins over both ways of making one. TakeProfile stores what
    // it used, so running SetUp again keeps the same rival instead of rolling another.
    if (profile)
        TakeProfile(*profile);
    else if (pEquip->isHexagon)
        HexagonBattleInitialization();
    else
        PVPInitialization();
    isSetUp_ = true;

    // The clips play on the mounted body, so this lookup waits until TakeProfile has made its
    // equipping and mounting calls.
    ani = GetComponentInChildren<Animation>();
    enemy_brain::SetSpeed(ani.get(), "AttackIdle", 1.2f);
    enemy_brain::SetLayers(ani.get(), {{"Die", 3}, {"DefenceHit", 4}});
    // Until the radii come in every target lies beyond the chase range: the rival patrols.
    attackRadius = chaseRadius = 0;
    Invoke(method::kRadiusIni, kRadiusDelay);
}

void PVPPlayer::HexagonBattleInitialization() {
    if (!hdata) {
        Log::Error("PVPPlayer: no ranked-mode state to take the opponent from");
        return;
    }
    // One of 1, 2 or 3, drawn before TakeProfile because that call already shows the property on
    // the plate.
    eResult->property = Engine::Current()->random().Range(1, 4);
    TakeProfile(RankedRivalProfile(*hdata));
}

void PVPPlayer::PVPInitialization() {
    RandomStream& random = Engine::Current()->random();
    eResult->property = random.Range(1, 4);
    TakeProfile(RollStageRival(random, *pdata));
}

// Takes its argument by value, since SetUp passes in *profile and the same field is assigned
// below. The level is written before the gear, pet and golem are mounted, so anything reading the
// record from then on sees the right one.
void PVPPlayer::TakeProfile(RivalProfile p) {
    p = CheckedRivalProfile(std::move(p), DataManager::Tables().playerData.RowCount());
    profile = p;
    EnemyDieResult& record = *eResult;
    record.currentLevel = p.level;
    record.maxHp = record.currentHp = pdata->GetPlayerData(p.level).MaxHp;
    // The share of the recovery meter filled per second: at 0.15 a full charge takes about 6.7 s
    // of fighting.
    recoveryTime = 0.15f;
    pvpPlayerName = p.name;
    if (enemyHud) {
        enemyHud->HUDUpdateView(record.property, p.level, pvpPlayerName);
        enemyHud->HpGaugeUpdateView(record.maxHp, record.currentHp);
    }
    pEquip->GetWeaponItemProcess(p);
    pEquip->MountingMagicmon(p.magicmonKind);
    pEquip->MountingGolem(p.golemKind);
}

void PVPPlayer::RadiusIni() {
    attackRadius = kAttackRadius;
    chaseRadius = kChaseRadius;
}

GameObject* PVPPlayer::Target() const { return eResult ? eResult->target.get() : nullptr; }
bool PVPPlayer::Dead() const { return eResult && eResult->isDie; }

void PVPPlayer::CrossFade(const std::string& clip) { enemy_brain::CrossFade(ani.get(), clip.c_str()); }
bool PVPPlayer::Playing(const std::string& clip) const {
    return ani && !clip.empty() && ani->IsPlaying(clip);
}

void PVPPlayer::Update() {
    // The steps below use eResult without a check of their own; a finished SetUp guarantees it was
    // found.
    if (!isSetUp_) return;
    if (bState && bState->isDie) {
        CrossFade("AttackIdle");
        return;
    }
    TakeTarget();
    // A guard or a run around the target suspends the whole fight step, so the swing cooldown and
    // the recovery meter stand still meanwhile.
    if (!Dead() && Target() && !isgoAround && !isShield) FightStep();
    GoAroundStep();
    AgentStep();
    // Has to come after AgentStep: MoveBack sets the stopping distance to 0, and AgentStep would
    // put attackRadius back in the same frame.
    if (isShield) ShieldDefence();
    Die();
}

// Keeps a target for as long as the record holds one. Otherwise the nearest Friendly unit comes
// first, then the hero, then a party golem.
void PVPPlayer::TakeTarget() {
    if (Target()) return;
    GameObject* taken = nullptr;
    if (FindWithTag(kFriendlyTag)) {
        FindNearEnemy();
        taken = Target();
    } else {
        taken = FindWithTag(kPlayerTag);
        if (!taken) taken = FindWithTag(kGolemTag);
        eResult->target = taken;
    }
    // A new target is met with a shorter wait, 1 s instead of the 1.3 s between later swings.
    if (taken) attackTime = kFirstSwing;
}

void PVPPlayer::FindNearEnemy() {
    eResult->target = rival_hits::Nearest(kFriendlyTag, transform().position());
}

void PVPPlayer::AreaCheck(int indexNum) {
    isAreaCheck = {};
    if (indexNum >= 0 && indexNum < static_cast<int>(isAreaCheck.size()))
        isAreaCheck[static_cast<size_t>(indexNum)] = true;
    isAreaCheckStop = true;
}

bool PVPPlayer::IsInAngle(const Transform& target, float fAngle) const {
    return vrpg::IsInAngle(transform(), target.position(), fAngle);
}

void PVPPlayer::FightStep() {
    GameObject& target = *Target();
    EnemyDieResult& record = *eResult;
    distance = Vector3::Distance(target.transform().position(), transform().position());
    if (agent) agent->angularSpeed = kTurnSpeed;
    if (distance <= chaseRadius) {
        AreaCheck(1);
        // Attacking needs both reach and facing. Once the radii are in, a target 3 away but off to
        // the side leaves the chase flag set, so the rival turns toward it first and attacks when
        // it is lined up.
        if (distance <= attackRadius && IsInAngle(target.transform(), kFacingAngle)) AreaCheck(2);
    } else {
        AreaCheck(0);
    }
    if (isAreaCheck[0] && !isAttackStart) Patrol();
    if (isAreaCheck[1] && !isAttackStart) {
        // No turning while a swing plays, so a swing keeps the direction it started in. isAttack
        // is last frame's value here, as it is refreshed further down.
        if (!record.isAttack) MoveUtill::RotateToDir(transform(), target.transform(), kChaseTurnSpeed);
        Chase();
    }
    if (isAreaCheck[2]) Attack();
    record.isHit = false;
    record.isAttack = Playing(aniName);
    record.isTargeting = bplayer && bplayer->targetEnemy == &gameObject();
    if (!record.isTargeting) record.isNoTouch = false;
    // Only arms the special: the next swing chosen in Attack is then a special one. The next
    // threshold is 3 or 4.
    if (skillCount >= skillMaxCount && !isSpecial) {
        skillMaxCount = Engine::Current()->random().Range(3, 5);
        skillCount = 0;
        isSpecial = true;
    }
    Recovery();
}

// After seven counts the rival breaks off and runs around its target. The first path is set at
// once and new ones at 0.7, 1.4 and 2.1 s; the third ends the run.
void PVPPlayer::GoAroundStep() {
    if (goAroundCount >= kGoAroundAfter) isgoAround = true;
    if (!isgoAround) return;
    if (!isgoAroundStart) {
        RandomBesetPath();
        isgoAroundStart = true;
    }
    goAroundTime += Time::deltaTime();
    if (goAroundTime >= kGoAroundStep) {
        goAroundTime = 0;
        RandomBesetPath();
        // One bottle per run, thrown at the first change of path, from the hand point or from the
        // rival itself if none is set.
        if (arriveCount == 0 && posionBottle) {
            GameObject* hand = bottlePoint ? bottlePoint.get() : &gameObject();
            GameObject* made =
                Instantiate(posionBottle, hand->transform().position(), hand->transform().rotation());
            if (auto* bottle = made->GetComponentInChildren<Bullet_PosionBottle>(true)) {
                bottle->StartPos = hand;
                bottle->DestPos = Target();
            }
        }
        if (++arriveCount >= kGoAroundSteps) {
            // goAroundCount must be cleared together with the flags, or the test at the top would
            // start another run in the next frame.
            arriveCount = goAroundCount = 0;
            isgoAroundStart = isgoAround = false;
            EndGuard();
        }
    }
    if (agent && agent->isActiveAndEnabled())
        CrossFade(agent->remainingDistance() <= kArrived ? "AttackIdle" : "Run");
}

// Ends the guard and the attack hold together. Setting coolTime to 1 leaves only 0.3 s of the
// usual 1.3 s before the next swing.
void PVPPlayer::EndGuard() {
    isShield = isShieldHit = isDefenceCheck = isStop = isAttackStart = false;
    coolTime = kAfterGuard;
}

void PVPPlayer::AgentStep() {
    NavMeshAgent* a = agent.get();
    if (!a) return;
    a->stoppingDistance = Target() && !Dead() && !isAreaCheck[0] ? attackRadius : 0;
    // The idle clip pins the agent in place, except during a run around the target, which may
    // begin while that clip is still playing.
    if (Playing("AttackIdle") && !isgoAround)
        a->speed = 0;
    else
        a->speed = Dead() ? 0 : kRunSpeed;
}

// Shares coolTime with Attack, so time built up on patrol counts toward the first swing. A new
// point is picked every 3 to 6 s.
void PVPPlayer::Patrol() {
    coolTime += Time::deltaTime();
    if (coolTime >= newPathTime) {
        newPathTime = Engine::Current()->random().Range(3.0f, 6.0f);
        coolTime = 0;
        GetNewPath();
    }
    CrossFade(agent && agent->remainingDistance() <= kArrived ? "AttackIdle" : "Run");
}

void PVPPlayer::GetNewPath() {
    patrolPoint = RandomSpherInPoint(Engine::Current()->random(), kPatrolReach, transform().position());
    if (agent) agent->SetDestination(patrolPoint);
}

void PVPPlayer::Chase() {
    if (agent && Target()) agent->SetDestination(Target()->transform().position());
    CrossFade("Run");
}

void PVPPlayer::Attack() {
    // For 1.5 s neither patrol nor chase may take over, even if the target leaves the radius.
    // isStop prevents a second timer from being queued during that time.
    if (!isStop) {
        isStop = isAttackStart = true;
        Invoke(method::kAttackStartStop, kHoldSeconds);
    }
    coolTime += Time::deltaTime();
    if (coolTime >= attackTime) {
        attackTime = kBetweenSwings;
        coolTime = 0;
        if (isSpecial)
            RandomSpecialAttack();
        else
            RandomNormalAttack();
        // From the next frame on this method asks for AttackIdle again, so the chosen clip is
        // first put on layer 2, apart from the idle clip.
        enemy_brain::SetLayers(ani.get(), {{aniName.c_str(), 2}});
        CrossFade(aniName);
    } else {
        CrossFade("AttackIdle");
    }
}

void PVPPlayer::AttackStartStop() { isStop = isAttackStart = false; }

void PVPPlayer::RandomNormalAttack() {
    aniName = "Attack0" + std::to_string(Engine::Current()->random().Range(1, 4));
}

void PVPPlayer::RandomSpecialAttack() {
    const int level = eResult ? eResult->currentLevel : 1;
    // Higher levels know more of the seven specials.
    const int known = level < 10 ? 2 : level < 20 ? 3 : level < 30 ? 5 : 7;
    // The upper bound is excluded, hence known + 1: at level 15 three specials are known and the
    // draw is 1 to 3.
    aniName = "Special0" + std::to_string(Engine::Current()->random().Range(1, known + 1));
}

void PVPPlayer::Recovery() {
    EnemyDieResult& record = *eResult;
    // The meter fills once and then waits as isRecoveryOn until a heal uses it up; only after that
    // does it start filling again.
    if (recoveryMaxTime < 1 && !isRecoveryOn) {
        recoveryMaxTime += Time::deltaTime() * recoveryTime;
        if (recoveryMaxTime >= 1) {
            isRecoveryOn = true;
            recoveryMaxTime = 0;
        }
    }
    // With a maximum of 1000 the heal triggers at 399 but not at 400.
    if (record.currentHp < damage::Scaled(kRecoverBelow, record.maxHp) && isRecoveryOn && pdata) {
        isRecoveryOn = false;
        if (pvpPlayerFx.size() > kRecoveryFx && pvpPlayerFx[kRecoveryFx])
            pvpPlayerFx[kRecoveryFx]->SetActive(true);
        // The rival drinks the local hero's recovery potion.
        const auto& potions = DataManager::Tables().potionData;
        // Potion levels count from 1 and rows from 0, so level 0 and level 1 both use row 0, and a
        // level past the table uses the last row. The inner max keeps the clamp's bounds in order
        // when the table is empty.
        const int row =
            std::clamp(pdata->potion_RecoveryLevel[0] - 1, 0, std::max(0, potions.RowCount() - 1));
        const int heal = damage::Scaled(potions.Row(row).RecoveryPercent, record.maxHp);
        const int outfit = pEquip ? pEquip->armorIndex : 0;
        // Added in long long so that a large heal can't overflow int before the cap: 350 plus 800
        // against a maximum of 1000 ends at 1000.
        record.currentHp = static_cast<int>(std::min<long long>(
            record.maxHp,
            static_cast<long long>(record.currentHp) + armor_bonus::RivalRecoveryHeal(outfit, heal)));
        if (enemyHud) enemyHud->HpGaugeUpdateView(record.maxHp, record.currentHp);
    }
}

// isShieldHit is used up by one frame, which starts the hit clip; later frames ask for Defence
// again. The push back lasts as long as DefenceHit is playing, not just that one frame.
void PVPPlayer::ShieldDefence() {
    if (GameObject* target = Target()) MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
    if (isShieldHit) {
        isShieldHit = false;
        CrossFade("DefenceHit");
    } else {
        CrossFade("Defence");
    }
    if (Playing("DefenceHit")) MoveBack(5, -1);
}

void PVPPlayer::MoveBack(float speed, float dis) {
    if (!agent || !agent->isActiveAndEnabled()) return;
    enemy_brain::MoveBack(*agent, backPoint.get(), speed, dis);
    agent->stoppingDistance = 0;
}

void PVPPlayer::RandomBesetPath() {
    if (!agent || !agent->isActiveAndEnabled()) return;
    if (GameObject* target = Target()) {
        besetPoint = RandomAround(target->transform().position(), 10, 20);
        agent->SetDestination(besetPoint);
    }
    // If the route left is no longer than 0.1, a point within 20 of the rival itself replaces the
    // one around the target, which also covers having no target.
    if (agent->remainingDistance() <= kArrived) {
        besetPoint = RandomSpherInPoint(Engine::Current()->random(), 20, transform().position());
        agent->SetDestination(besetPoint);
    }
}

Vector3 PVPPlayer::RandomAround(Vector3 center, float min, float max) {
    RandomStream& random = Engine::Current()->random();
    // Whole degrees from -90 to 89, measured from the world's forward axis and not from the
    // rival's facing. Angle 0 with reach 15 gives a point 15 ahead of the center along that axis.
    const float angle = static_cast<float>(random.Range(-90, 90));
    const float reach = random.Range(min, max);
    return center + Quaternion::Euler(0, angle, 0) * Vector3::forward() * reach;
}

void PVPPlayer::Die() {
    // The isDie test lets the rest run once only. Overkill is then trimmed, so -35 HP becomes 0.
    if (!eResult || eResult->currentHp > 0 || eResult->isDie) return;
    EnemyDieResult& record = *eResult;
    record.currentHp = 0;
    if (ani && ani->State("Die")) ani->Play("Die", PlayMode::StopAll);
    record.isDie = true;
    record.ReleaseTarget();
    // Removes the whole root object, with all that hangs under it, after 3 s, which leaves the
    // death clip time to play.
    Destroy(&transform().root().gameObject(), kDeathSeconds);
}

size_t PVPPlayer::LeaderFoeCount() const { return LeaderTarget() ? 1 : 0; }

GameObject* PVPPlayer::LeaderFoe(size_t index) const { return index == 0 ? LeaderTarget() : nullptr; }

// Reports a foe only while the rival is alive and chasing or attacking. On patrol the result is
// null even though the record may already hold a target, and LeaderFoeCount is then 0.
GameObject* PVPPlayer::LeaderTarget() const {
    return (isAreaCheck[1] || isAreaCheck[2]) && !Dead() ? Target() : nullptr;
}

// The hero's death counts as well, matching Update, which stops the fight in that case.
bool PVPPlayer::LeaderDead() const { return Dead() || (bState && bState->isDie); }

}  // namespace vrpg
