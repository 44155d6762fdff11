/*
 * Runs a golem that fights on the rival's side, as a per-frame state machine over isAreaCheck,
 * where at most one flag is set: walk home, chase or attack. Start gathers the links and works out
 * the HP from the rival's level and outfit, so those must be settled first. Update then finds a
 * target, steers and picks clips, while the animation events deal the damage, end a special and
 * remove the golem. The two halves meet in shared fields: unguarded hits raise skillCount, Update
 * turns that into a special, and isSkill holds the fighting steps back until
 * FraneEvent_PVPAttackOffCheck clears it.
 */
#include "stages/rival/pvp_golem.h"

#include <algorithm>
#include <string_view>

#include "combat/enemies/enemy_brain_steps.h"
#include "combat/health/armor_bonus.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "combat/health/enemy_hud.h"
#include "content/tables/row_ids.h"
#include "core/scene/camera_shake.h"
#include "core/scene/method_names.h"
#include "core/scene/move_utill.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/pvp_player.h"
#include "stages/rival/rival_hits.h"

namespace vrpg {

namespace {
constexpr float kTurnSpeed = 720;
constexpr float kHoldSeconds = 1.5f;
constexpr float kHome = 0.1f;
constexpr float kRunSpeed = 6;
constexpr float kJumpReach = 5;
constexpr float kJumpFactor = 1.5f, kJumpCritical = 1.2f;
constexpr const char* kFriendlyTag = "Friendly";
constexpr const char* kGolemTag = "Golem";
}  // namespace

// Invoke and the clips' events reach these methods by name, so a handler dropped from this table
// can no longer be called that way.
void PVPGolem::RegisterMethods(MethodTable& t) {
    t.Add(method::kAttackStartStop, &PVPGolem::AttackStartStop);
    t.Add(method::kFrameEvent_PVPNormalDamage, &PVPGolem::FrameEvent_PVPNormalDamage);
    t.Add(method::kFrameEvent_PVPJumpAttackDamage, &PVPGolem::FrameEvent_PVPJumpAttackDamage);
    t.Add(method::kFraneEvent_PVPAttackOffCheck, &PVPGolem::FraneEvent_PVPAttackOffCheck);
    t.Add(method::kFrameEvent_PVPDie, &PVPGolem::FrameEvent_PVPDie);
    t.Add(method::kFrameEvent_SFXSound, &PVPGolem::FrameEvent_SFXSound);
}

void PVPGolem::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    aSource = GetComponent<AudioSource>();
    if (GameObject* hero = FindWithTag(kPlayerTag)) bState = hero->GetComponent<BattleAllyState>();
    pPlayer = FindRival();
    eResult = GetComponent<EnemyDieResult>();
    agent = GetComponent<NavMeshAgent>();
    if (!golemPoint) golemPoint = Find("PVPGolem_WayPoint");
    ani = GetComponent<Animation>();
    if (GameObject* rig = Find("Camera_Shake")) cShake = rig->GetComponent<CameraShake>();
    enemy_brain::SetSpeed(ani.get(), "Idle", 0.7f);
    enemy_brain::SetSpeed(ani.get(), "Defence", 0.8f);
    // NormalAttackPrcess can ask for Idle in the same frame as a swing, so the swings get a layer
    // of their own, and a guard hit one above them.
    enemy_brain::SetLayers(ani.get(), {{"DefenceHit", 3}, {"Attack01", 2}, {"Attack02", 2}, {"Attack03", 2}});
    GolemHpIni();
}

// The selection counts from 1. With levels {4, 0, 7}, selection 2 reads the second entry, 0, and
// returns 1; selection 4 is out of range and also gives 1. The result is thus at least 1, which
// keeps the callers' Row(level - 1) from going negative.
int PVPGolem::GolemLevel() const {
    const int s = pPlayer && pPlayer->pEquip ? pPlayer->pEquip->pvpGolemSelect : 1;
    if (!pdata || s < 1 || s > static_cast<int>(pdata->golem_Level.size())) return 1;
    // Golem levels start at 1; an unraised first golem still has a row.
    return std::max(1, pdata->golem_Level[static_cast<size_t>(s - 1)]);
}

int PVPGolem::RivalBaseAttack() const {
    const int level = pPlayer && pPlayer->eResult ? pPlayer->eResult->currentLevel : 1;
    return pdata ? pdata->GetPlayerData(level).BaseAttack : 0;
}

int PVPGolem::RivalOutfit() const { return pPlayer && pPlayer->pEquip ? pPlayer->pEquip->armorIndex : 0; }

void PVPGolem::GolemHpIni() {
    if (!eResult || !pdata) return;
    const int level = GolemLevel();
    eResult->currentLevel = level;
    const auto& row = DataManager::Tables().golemData.Row(level - 1);
    const int rivalLevel = pPlayer && pPlayer->eResult ? pPlayer->eResult->currentLevel : 1;
    // The row's MaxHp is a factor on the rival level's HP, not an amount: 0.5 on 2000 gives 1000,
    // and the outfit bonus is applied after that.
    const int hp = damage::Scaled(row.MaxHp, pdata->GetPlayerData(rivalLevel).MaxHp);
    eResult->maxHp = eResult->currentHp = armor_bonus::GolemMaxHp(RivalOutfit(), hp);
    // The record's own set-up drew the plate from the enemy table; the golem's is its own.
    if (EnemyHUD* plate = eResult->enemyHud.get()) {
        plate->HUDUpdateView(eResult->property, level, pdata->GetDescription(desc::kGolemNameBase + kind));
        plate->HpGaugeUpdateView(eResult->maxHp, eResult->currentHp);
    }
}

int PVPGolem::DamageRoll() {
    const int base = RivalBaseAttack();
    const auto& row = DataManager::Tables().golemData.Row(GolemLevel() - 1);
    // The upper bound is excluded. Factors 0.25 and 0.5 on a base attack of 100 give 25 to 49.
    return Engine::Current()->random().Range(damage::Scaled(row.MinAttack, base),
                                             damage::Scaled(row.MaxAttack, base));
}

void PVPGolem::CrossFade(const char* clip) { enemy_brain::CrossFade(ani.get(), clip); }
bool PVPGolem::Dead() const { return eResult && eResult->isDie; }

// Clears all flags before setting one, so the last call in a frame decides the state. An index
// outside 0 to 2 leaves them all clear.
void PVPGolem::AreaCheck(int indexNum) {
    isAreaCheck = {};
    if (indexNum >= 0 && indexNum < 3) isAreaCheck[static_cast<size_t>(indexNum)] = true;
    isAreaCheckStop = true;
}

void PVPGolem::FindNearEnemy() { target = rival_hits::Nearest(kFriendlyTag, transform().position()); }

// The golem waits until the rival itself is chasing or attacking. It then prefers the nearest
// Friendly unit, next the hero, and last a party golem.
void PVPGolem::EnemySearch() {
    const PVPPlayer* rival = pPlayer.get();
    if (!rival || !(rival->isAreaCheck[1] || rival->isAreaCheck[2])) return;
    if (FindWithTag(kFriendlyTag))
        FindNearEnemy();
    else if (GameObject* hero = FindWithTag(kPlayerTag))
        target = hero;
    else
        target = FindWithTag(kGolemTag);
    // Drops the walk home and any old chase, so that the fight step sets its flags from the
    // distance to the new target.
    isAreaCheck[0] = isAreaCheck[1] = false;
}

void PVPGolem::Update() {
    if (bState && bState->isDie) {
        CrossFade("Idle");
        return;
    }
    if (!target) EnemySearch();
    if (!Dead() && target && !isSkill) {
        distance = Vector3::Distance(target->transform().position(), transform().position());
        if (agent) agent->angularSpeed = kTurnSpeed;
        // With the default ranges, a target 12 away sends the golem home, one at 7 is chased and
        // one at 3 is attacked. The second AreaCheck call replaces the chase flag, so chase and
        // attack don't run together.
        if (distance <= searchRange) {
            AreaCheck(1);
            if (distance <= attackRange) AreaCheck(2);
        } else {
            AreaCheck(0);
        }
        if (isAreaCheck[2]) {
            MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
            NormalAttackPrcess();
        }
        if (isAreaCheck[1] && !isAttackStart) {
            if (agent) agent->SetDestination(target->transform().position());
            CrossFade("Run");
        }
        // A new threshold of 3 or 4 is drawn for the next round. isSkill goes up before the clip
        // starts, and from the next frame it skips this whole block, so no swing or chase cuts
        // into the special.
        if (skillCount >= maxSkillCount) {
            isSkill = true;
            maxSkillCount = Engine::Current()->random().Range(3, 5);
            skillCount = 0;
            SkillAttackProcess();
        }
        // Refreshed last, after a swing or special may have changed aniName. During a special this
        // line is skipped, so the value taken on its first frame stays and keeps the agent's speed
        // at 0 until the end event.
        isAttack = ani && !aniName.empty() && ani->IsPlaying(aniName);
    }
    // A target out of range is kept, not dropped: the golem heads for its waypoint and turns back
    // to the fight once that target is within searchRange again.
    if (isAreaCheck[0] && !isSkill && !isAttackStart) {
        if (agent) {
            agent->angularSpeed = kTurnSpeed;
            if (golemPoint) agent->SetDestination(golemPoint->transform().position());
        }
        CrossFade(agent && agent->remainingDistance() >= kHome ? "Run" : "Idle");
    }
    if (eResult && eResult->currentHp <= 0) eResult->isDie = true;
    if (Dead() && ani && ani->State("Die") && !ani->IsPlaying("Die")) ani->Play("Die", PlayMode::StopAll);
    if (agent) {
        // Going home needs a stopping distance of 0. With attackRange the agent would halt 4 short
        // of the waypoint, never get under kHome, and keep its Run clip.
        agent->stoppingDistance = target && !Dead() && !isAreaCheck[0] ? attackRange : 0;
        if (ani && ani->IsPlaying("Idle"))
            agent->speed = 0;
        else
            agent->speed = Dead() || isAttack ? 0 : kRunSpeed;
    }
}

void PVPGolem::NormalAttackPrcess() {
    EnemyDieResult* record = target ? target->GetComponent<EnemyDieResult>() : nullptr;
    BattleAllyState* state = target ? target->GetComponent<BattleAllyState>() : nullptr;
    if (!target || (record && record->isDie) || (state && state->isDie)) return;
    // Holds the golem in place for 1.5 s by blocking the chase, even if the target steps out of
    // range. isStop makes sure that one hold is pending at a time.
    if (!isStop) {
        isStop = isAttackStart = true;
        Invoke(method::kAttackStartStop, kHoldSeconds);
    }
    // The cooldown runs only in frames spent in attack range, and it carries over when a chase
    // interrupts it.
    coolTime += Time::deltaTime();
    if (coolTime >= attackTime) {
        coolTime = 0;
        aniName = "Attack0" + std::to_string(Engine::Current()->random().Range(1, 4));
        CrossFade(aniName.c_str());
    }
    // isAttack still holds the previous frame's answer here, because Update refreshes it after
    // this call.
    if (!isAttack) CrossFade("Idle");
}

// PlayMode::StopAll ends whatever swing is still running, on every layer, before the special
// starts.
void PVPGolem::SkillAttackProcess() {
    aniName = Engine::Current()->random().Range(0, 2) == 0 ? "Special01" : "Special02";
    if (ani && ani->State(aniName)) ani->Play(aniName, PlayMode::StopAll);
}

void PVPGolem::AttackStartStop() { isStop = isAttackStart = false; }

void PVPGolem::FrameEvent_PVPNormalDamage() {
    if (!target) return;
    const bool party = target->CompareTag(kPlayerTag) || target->CompareTag(kGolemTag);
    if (!party && !target->CompareTag(kFriendlyTag)) return;
    // The reach is tested again when the blow lands, so a target that moved away during the swing
    // is missed. A target at exactly attackRange can start a swing but is not hit.
    if (Vector3::Distance(target->transform().position(), transform().position()) >= attackRange) return;
    BattleAllyState* t = target->GetComponent<BattleAllyState>();
    if (!t) return;
    const int roll = DamageRoll();
    damage = armor_bonus::GolemHit(RivalOutfit(), roll);
    // A ranked unit has no guard and counts toward no special.
    const bool guarded = rival_hits::HitParty(*t, damage, false, gameObject(), party);
    // Only an unguarded hit on the hero or a party golem counts toward the next special; a blocked
    // one leaves skillCount as it was.
    if (party && !guarded) {
        ++skillCount;
        if (pPlayer && pPlayer->hitFx)
            Instantiate(pPlayer->hitFx, target->transform().position(), Quaternion::identity());
    }
}

void PVPGolem::FrameEvent_PVPJumpAttackDamage() {
    BattleAllyState* t = target ? target->GetComponent<BattleAllyState>() : nullptr;
    const Vector3 here = transform().position();
    RandomStream& random = Engine::Current()->random();
    for (const char* tag : {kPlayerTag, kGolemTag, kFriendlyTag}) {
        for (GameObject* fighter : FindGameObjectsWithTag(tag)) {
            if (!t || Vector3::Distance(fighter->transform().position(), here) >= kJumpReach) continue;
            // The jump multiplies a fresh swing roll, and the critical multiplies the jump: a roll
            // of 100 becomes 150, or 180 on a critical, which comes up one time in five. A
            // shielded hero takes the branch without a critical.
            const int jump = damage::Scaled(kJumpFactor, DamageRoll());
            const bool hero = std::string_view(tag) == kPlayerTag;
            if (hero && t->isShield) {
                rival_hits::HitParty(*t, jump, false, gameObject());
                continue;
            }
            const bool critical = random.Range(0, 5) == 2;
            damage = critical ? damage::Scaled(kJumpCritical, jump) : jump;
            rival_hits::HitParty(*t, damage, critical, gameObject(), false);
        }
    }
    if (cShake) cShake->PlayCameraShake();
    if (skillFx) Instantiate(skillFx, here, Quaternion::identity());
}

// Called at the end of an attack clip. Until isSkill is cleared here, Update neither fights nor
// walks home.
void PVPGolem::FraneEvent_PVPAttackOffCheck() { isAttack = isSkill = false; }

void PVPGolem::FrameEvent_PVPDie() {
    if (dieFx) Instantiate(dieFx, transform().position(), Quaternion::identity());
    Destroy(&gameObject());
}

void PVPGolem::FrameEvent_SFXSound(int indexNum) {
    if (aSource && indexNum >= 0 && indexNum < static_cast<int>(soundClips.size()))
        aSource->PlayOneShot(soundClips[static_cast<size_t>(indexNum)]);
}

}  // namespace vrpg
