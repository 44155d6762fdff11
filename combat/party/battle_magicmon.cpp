/*
 * Each frame Update picks one course: leave when isDie is set, go home when the leader is gone or
 * not engaged, otherwise count down to an attack and roam meanwhile. Starting an attack only sets
 * isAttack; from the next frame RoamStep stops roaming, picks a target once and turns to it. The
 * flags isAttack, isTarget and isSkill stay set until BattleMagicmon_Event clears them at the end
 * of the clip.
 */
#include "combat/party/battle_magicmon.h"

#include "core/scene/move_utill.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "village/villagers/character_motion.h"

namespace vrpg {

namespace {
constexpr float kTurnSpeed = 720;
constexpr float kHomeSpeed = 8, kHomeStop = 2, kRoamSpeed = 6;
}  // namespace

void BattleMagicmon::Start() {
    leader = FindLeader(side);
    ani = GetComponentInChildren<Animator>(true);
    agent = GetComponent<NavMeshAgent>();
    magicmonPoint = Find(homePointName);
}

void BattleMagicmon::SetState(int newState) {
    if (ani) ani->SetInteger("state", newState);
}

// Runs again every frame while the pet is called home, so the destination follows a moving home
// point. RoamStep resets the speed but not the stopping distance, which stays at kHomeStop
// afterwards.
void BattleMagicmon::GoHome() {
    if (agent) {
        if (magicmonPoint) agent->SetDestination(magicmonPoint->transform().position());
        agent->speed = kHomeSpeed;
        agent->stoppingDistance = kHomeStop;
    }
    SetState(static_cast<int>(CharacterMotion::Run));
}

void BattleMagicmon::Update() {
    if (isDie) {
        if (dieFx) Instantiate(dieFx, transform().position(), Quaternion::identity());
        gameObject().SetActive(false);
        return;
    }
    AllyLeader* lead = leader.get();
    if (!lead || lead->LeaderDead()) {
        GoHome();
        return;
    }
    if (!lead->LeaderEngaged() || isSkill) {
        GoHome();
    } else {
        coolTime += Time::deltaTime();
        if (coolTime >= attackTime) {
            coolTime = 0;
            isAttack = true;
            SetState(static_cast<int>(CharacterMotion::Attack01));
        } else {
            RoamStep();
        }
    }
    // Must come after the branch above: a skill also takes the GoHome path, and this overrides its
    // run state and speed so the pet casts on the spot.
    if (isSkill) {
        SetState(static_cast<int>(CharacterMotion::Attack03));
        if (agent) agent->speed = 0;
        if (target) MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
    }
    // Cleared last, so a skill cast out of combat can still turn to the old target for one frame.
    if (!lead->LeaderEngaged()) target = nullptr;
}

GameObject* BattleMagicmon::FoeHero() const {
    return side.besetsFoeHero ? FindWithTag(side.foeTag) : nullptr;
}

void BattleMagicmon::RoamStep() {
    RandomStream& random = Engine::Current()->random();
    if (!isAttack) {
        if (agent) agent->speed = kRoamSpeed;
        newPathCoolTime += Time::deltaTime();
        // newPathTime starts at 0, so the first roaming frame picks a point at once; later picks
        // wait 1 to 2 seconds.
        if (newPathCoolTime >= newPathTime) {
            newPathTime = random.Range(1.0f, 2.0f);
            newPathCoolTime = 0;
            const float reach = random.Range(6.0f, 8.0f);
            const float angle = random.Range(0.0f, 360.0f);
            const GameObject* around = side.besetsFoeHero ? FoeHero() : leader.object();
            const Vector3 center = around ? around->transform().position() : transform().position();
            besetPoint = center + Quaternion::Euler(0, angle, 0) * Vector3::forward() * reach;
            if (agent) agent->SetDestination(besetPoint);
            SetState(static_cast<int>(CharacterMotion::Run));
        }
        return;
    }
    AllyLeader* lead = leader.get();
    // isTarget latches the choice, so the pet does not switch foes in mid-attack.
    if (!isTarget && side.besetsFoeHero && lead && lead->LeaderEngaged()) {
        isTarget = true;
        target = FoeHero();
    } else if (!isTarget && lead && lead->LeaderFoeCount() > 0) {
        isTarget = true;
        selectTargetNumber = random.Range(0, static_cast<int>(lead->LeaderFoeCount()));
        target = lead->LeaderFoe(static_cast<size_t>(selectTargetNumber));
    }
    if (target) {
        MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
        if (agent) agent->speed = 0;
    }
}

}  // namespace vrpg
