/*
 * Drives one soldier frame by frame: Start collects the components, then Update picks a target,
 * sorts its distance into one of three zones and lets the zone choose between patrol, chase and
 * attack. Attack counts normal blows, and those counts trigger a special or a GoAround, which
 * suspends the zones until it ends. Patrol and Attack share the coolTime clock, so time gathered
 * in one counts in the other. The side's overrides supply the target, the death state and the
 * attack and hit flags. Delayed calls go through the names added in RegisterMethods.
 */
#include "ranked/soldier_brain.h"

#include <cmath>

#include "combat/health/battle_ally_state.h"
#include "core/scene/geometry.h"
#include "core/scene/method_names.h"
#include "core/scene/move_utill.h"
#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "ranked/soldier_damage.h"

namespace vrpg {

namespace {
constexpr float kRemoveDelay = 1.5f;
constexpr float kAttackLock = 1.5f;

using soldier_damage::Between;
}  // namespace

void SoldierBrain::RegisterMethods(MethodTable& t) {
    t.Add(method::kDelayBattleStart, &SoldierBrain::DelayBattleStart);
    t.Add(method::kAttackStartStop, &SoldierBrain::AttackStartStop);
}

void SoldierBrain::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, typeName());
    hdata = FindOnTag<HexagonBaseData>(kDataManagerTag, typeName());
    bState = FindOnTag<BattleAllyState>("Player", typeName());
    agent = GetComponent<NavMeshAgent>();
    ani = gameObject().GetComponentInChildren<Animation>(true);
    // Attack clips get layer 2 in Attack, so Die and Hit sit on higher layers and can show over a
    // blow.
    if (Animation* a = ani.get()) {
        if (AnimationState* die = (*a)["Die"]) die->layer = 3;
        if (AnimationState* hit = (*a)["Hit"]) hit->layer = 4;
    }
    SetUpRecord();
    delayTime = Random::Range(1.0f, 4.0f);
    Invoke(method::kDelayBattleStart, delayTime);
}

void SoldierBrain::CrossFadeTo(const char* clip, float fade) {
    if (Animation* a = ani.get())
        if (a->GetClip(clip)) a->CrossFade(clip, fade);
}

void SoldierBrain::ChooseTarget() {
    // Until the start delay has passed, or while no foe carries the tag, the soldier patrols. A
    // GoAround in progress is left alone, because Patrol would replace its destination.
    if (isBattleStart && FindWithTag(FoeTag())) {
        FindNearEnemy();
    } else if (!isgoAround) {
        Patrol();
    }
}

void SoldierBrain::HitReaction() {
    bool& hit = HitFlag();
    if (!hit) return;
    CrossFadeTo("Hit", 0.15f);
    hit = false;
}

void SoldierBrain::Update() {
    NavMeshAgent* nav = agent.get();
    BattleAllyState* hero = bState.get();
    if (hero && hero->isDie) {
        // Every soldier waits while the hero's record says dead.
        if (!isgoAround) CrossFadeTo("Idle");
    } else {
        if (!Target()) ChooseTarget();
        GameObject* target = Target();
        if (!IsDead() && target && !isgoAround) {
            distance = Vector3::Distance(transform().position(), target->transform().position());
            if (nav) nav->angularSpeed = kTurnSpeed;
            // AreaCheck clears the other flags, so the later call wins. With radii 2 and 10, a
            // target at 1.5 but off to the side stays in the chase zone, whose turning step brings
            // it into the angle; at 12 it is far.
            if (distance <= chaseRadius) {
                AreaCheck(1);
                if (distance <= attackRadius && IsInAngle(*target, 1)) AreaCheck(2);
            } else {
                AreaCheck(0);
            }
            isAreaCheckStop = true;
            // isAttackStart keeps patrol and chase from moving the soldier for 1.5 s after Attack
            // sets it.
            if (isAreaCheck[0] && !isAttackStart) Patrol();
            if (isAreaCheck[1] && !isAttackStart) {
                if (!AttackFlag()) MoveUtill::RotateToDir(transform(), target->transform(), kChaseTurnSpeed);
                Chase();
            }
            if (isAreaCheck[2]) Attack();
            HitReaction();
            AttackFlag() = ani && !aniName.empty() && ani->IsPlaying(aniName);
            // Only normal blows raise skillCount, so a special comes up after 4 of them at first,
            // then after 4 to 8.
            if (skillCount >= skillMaxCount && !isSpecial) {
                skillCount = 0;
                skillMaxCount = Between(4, 8);
                isSpecial = true;
            }
        }
        // Started once: set again every frame, the first step's 1 s would stretch every step.
        if (goAroundCount >= goAroundMaxCount && !AttackFlag() && !isgoAround) {
            isgoAround = true;
            goAroundTimeLimit = 1;
        }
        if (isgoAround) GoAround();
        if (nav) {
            // Distance 0 lets the soldier walk right up to a wander point, while a chase stops at
            // striking reach.
            const bool idleStop = !Target() || IsDead() || isAreaCheck[0] || isgoAround;
            nav->stoppingDistance = idleStop ? 0 : attackRadius;
            const bool idle = ani && ani->IsPlaying("Idle");
            // Speed 0 under the Idle clip keeps the soldier from sliding while it stands.
            nav->speed = idle || IsDead() ? 0 : kRunSpeed;
        }
        AfterSteps();
        Die();
    }
    // This stands outside the hero check, so a fallen soldier is still removed after the hero has
    // died; isDestroyTemp makes the request happen once.
    if (isDieTemp && !isDestroyTemp) {
        Destroy(&gameObject(), kRemoveDelay);
        isDestroyTemp = true;
    }
}

void SoldierBrain::GoAround() {
    isgoAroundStart = true;
    goAroundTime += Time::deltaTime();
    // The first limit is 1 s and the next are 0.5 s: new paths are set at about 1, 1.5 and 2 s,
    // and the fourth step at 2.5 s ends the run.
    if (goAroundTime >= goAroundTimeLimit) {
        goAroundTime = 0;
        arriveCount += 1;
        if (arriveCount <= 3) {
            RandomBesetPath(arriveCount);
            goAroundTimeLimit = 0.5f;
        } else {
            goAroundCount = 0;
            arriveCount = 0;
            isgoAround = isgoAroundStart = isStop = isAttackStart = false;
            goAroundMaxCount = Between(goAroundCountRandomLimit[0], goAroundCountRandomLimit[1] - 1);
            // Starting the clock at 1 shortens the wait for the next blow from 2..3 s to 1..2 s.
            coolTime = 1;
        }
    }
    if (NavMeshAgent* nav = agent.get(); nav && nav->isActiveAndEnabled())
        CrossFadeTo(nav->remainingDistance() <= 0.1f ? "Idle" : "Run");
}

void SoldierBrain::AttackStartStop() {
    isStop = false;
    isAttackStart = false;
}

void SoldierBrain::Patrol() {
    coolTime += Time::deltaTime();
    if (coolTime >= newPathTime) {
        newPathTime = Random::Range(3.0f, 6.0f);
        coolTime = 0;
        GetNewPath();
    }
    if (NavMeshAgent* nav = agent.get()) CrossFadeTo(nav->remainingDistance() <= 0.1f ? "Idle" : "Run");
}

void SoldierBrain::GetNewPath() {
    patrolPoint = RandomSpherInPoint(3, 6, transform().position());
    if (NavMeshAgent* nav = agent.get()) nav->SetDestination(patrolPoint);
}

void SoldierBrain::Chase() {
    if (GameObject* target = Target())
        if (NavMeshAgent* nav = agent.get()) nav->SetDestination(target->transform().position());
    CrossFadeTo("Run");
}

void SoldierBrain::Attack() {
    // isStop keeps a second release from being queued each frame; once AttackStartStop clears it,
    // a soldier still in the zone locks itself again.
    if (!isStop) {
        isStop = true;
        isAttackStart = true;
        Invoke(method::kAttackStartStop, kAttackLock);
    }
    coolTime += Time::deltaTime();
    if (coolTime >= attackTime) {
        attackTime = Random::Range(2.0f, 3.0f);
        coolTime = 0;
        if (isSpecial && specialAttackName.size() >= 2) {
            aniName = specialAttackName[static_cast<size_t>(Between(0, 1))];
            isSpecial = false;
        } else {
            aniName = "Attack01";
            skillCount += 1;
            goAroundCount += 1;
        }
        if (Animation* a = ani.get())
            if (AnimationState* state = (*a)[aniName]) {
                state->layer = 2;
                a->CrossFade(aniName);
            }
    } else {
        CrossFadeTo("Idle");  // the attack clip on layer 2 plays on over it
    }
}

void SoldierBrain::FindNearEnemy() {
    // Emptying `enemy` first makes the first candidate win whatever shortDis was left from an
    // earlier search.
    enemy.reset();
    for (GameObject* candidate : FindGameObjectsWithTag(FoeTag())) {
        const float d = Vector3::Distance(transform().position(), candidate->transform().position());
        if (!enemy || d < shortDis) {
            enemy = candidate;
            shortDis = d;
        }
    }
    SetTarget(enemy.get());
}

void SoldierBrain::RandomBesetPath(int typeNumber) {
    NavMeshAgent* nav = agent.get();
    if (!nav || !nav->isActiveAndEnabled()) return;
    const Vector3 at = transform().position();
    // Angles are measured from straight ahead, so 110..250 is behind; the second step takes either
    // flank with equal chance, and the third any direction.
    if (typeNumber == 1) {
        besetPoint = RandomAround(at, 10, 20, 110, 250);
    } else if (typeNumber == 2) {
        besetPoint =
            Between(0, 1) == 1 ? RandomAround(at, 10, 20, 190, 350) : RandomAround(at, 10, 20, 10, 170);
    } else if (typeNumber == 3) {
        besetPoint = RandomSpherInPoint(10, 20, at);
    }
    nav->SetDestination(besetPoint);
}

void SoldierBrain::AreaCheck(int indexNum) {
    isAreaCheck.fill(false);
    if (indexNum >= 0 && indexNum < 3) isAreaCheck[static_cast<size_t>(indexNum)] = true;
}

bool SoldierBrain::IsInAngle(const GameObject& target, float fAngle) const {
    return vrpg::IsInAngle(transform(), target.transform().position(), fAngle);
}

Vector3 SoldierBrain::RandomAround(Vector3 center, float min, float max, float angleA, float angleB) {
    const float angle = Random::Range(angleA, angleB);
    const Vector3 direction = Quaternion::AngleAxis(angle, Vector3::up()) * transform().forward();
    return center + direction * Random::Range(min, max);
}

Vector3 SoldierBrain::RandomSpherInPoint(float minRadius, float maxRadius, Vector3 center) {
    Vector3 direction = Random::onUnitSphere();
    direction.y = 0;
    return center + direction * Random::Range(minRadius, maxRadius);
}

int SoldierBrain::CalcuNormalDamageToPlayer() {
    if (!pdata) return 0;
    return soldier_damage::NormalHit(pdata->GetEnemyData(Level()).NomalDamage, attackValue, WeaponAttack());
}

}  // namespace vrpg
