/*
 * Runs a ranged enemy that shoots while its target is within attackRadius, circles it between
 * shots and wanders around its anchor when the target is farther off. Update picks one of these
 * each frame, and clip events later release the shot, end a strong attack's wind-up or finish a
 * back-jump. The strong attack passes through shared state: a roll marks it, Update slows the
 * clip, one event turns the mark into an attack kind, and the shoot event copies that into the
 * shot and clears it.
 */
#include "combat/enemies/enemy_ai_long.h"

#include "combat/enemies/enemy_brain_steps.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "core/scene/geometry.h"
#include "core/scene/method_names.h"
#include "core/scene/move_utill.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/projectiles/bullet_enemy_parabola.h"
#include "skills/projectiles/bullet_enemy_straight.h"

namespace vrpg {

using enemy_brain::CrossFade;

namespace {

constexpr float kCatchRange = 5;  // beyond it a close-quarters hold is let go
constexpr float kShotRange = 30;  // a cycle farther out passes without a shot
constexpr float kTurnSpeed = 720;
constexpr float kMoveSpeed = 5;

}  // namespace

// Invoke in Attack finds AttackStartStop through its key here.
void EnemyAI_Long::RegisterMethods(MethodTable& t) {
    t.Add(method::kAttackStartStop, &EnemyAI_Long::AttackStartStop);
    t.Add(method::kStrongAttackStart, &EnemyAI_Long::StrongAttackStart);
    t.Add(method::kFrameEvent_SFXMonsterAttackSound, &EnemyAI_Long::FrameEvent_SFXMonsterAttackSound);
    t.Add(method::kFrameEvent_StrongAttackOFinish, &EnemyAI_Long::FrameEvent_StrongAttackOFinish);
    t.Add(method::kFrameEvent_AvoidFinish, &EnemyAI_Long::FrameEvent_AvoidFinish);
    t.Add(method::kFrameEvent_StraightShoot, &EnemyAI_Long::FrameEvent_StraightShoot);
    t.Add(method::kFrameEvent_ParabolaShoot, &EnemyAI_Long::FrameEvent_ParabolaShoot);
    t.Add(method::kFrameEvent_MagicCircle, &EnemyAI_Long::FrameEvent_MagicCircle);
}

void EnemyAI_Long::Start() {
    enemy_brain::BattleLinks links = enemy_brain::FindBattleLinks();
    bplayer = links.hero;
    bState = links.heroState;
    bSound = links.sound;
    agent = GetComponent<NavMeshAgent>();
    ani = GetComponent<Animation>();
    eResult = GetComponent<EnemyDieResult>();
    // The only attack clip. Update tests this name to know whether a shot is under way.
    aniName = "Attack01";
    // BackJump and Hit lie above the attack, so an escape or a flinch can show over a shot.
    enemy_brain::SetLayers(ani.get(), {{"Attack01", 2}, {"Die", 3}, {"BackJump", 4}, {"Hit", 5}});
}

// Choosing an action needs a living enemy with a target that is not jumping back. The jump and the
// death step come after that block, so they run without a target as well.
void EnemyAI_Long::Update() {
    if (!eResult || !agent) return;
    EnemyDieResult& me = *eResult;
    if (bState && bState->isDie) {
        CrossFade(ani.get(), "Idle");
        return;
    }
    if (!me.isDie && !isAvoid && me.target) {
        distance = Vector3::Distance(me.target->transform().position(), transform().position());
        agent->angularSpeed = kTurnSpeed;
        // Beyond 5 the hold ends, and in a castle battle the enemy returns to the castle target.
        // The distance is not measured again, so the rest of this frame still uses the old one.
        if (distance > kCatchRange) {
            me.isCatch = false;
            if (me.isCastleBattle) me.target = me.castleTarget;
        }
        if (distance < attackRadius) {
            Attack();
            if (ani && ani->IsPlaying(aniName)) {
                // It keeps turning toward the target during the clip, so the muzzle follows until
                // the shot leaves.
                if (me.target) MoveUtill::RotateToDir(transform(), me.target->transform(), kTurnSpeed);
                agent->speed = 0;
            } else {
                Beset();
            }
        } else {
            Patrol();
        }
        // At 0.2 one second of clip takes five, which draws out the wind-up until
        // FrameEvent_StrongAttackOFinish restores the speed.
        if (me.isStrongAttack && !me.isRunway) enemy_brain::SetSpeed(ani.get(), aniName.c_str(), 0.2f);
        me.isTargeting = bplayer && bplayer->targetEnemy && bplayer->targetEnemy == &gameObject();
    }
    // Repeated outside the target block so that an enemy that lost its target in mid-shot also
    // stands still.
    if (ani && ani->IsPlaying(aniName)) agent->speed = 0;
    // A request is consumed once and becomes isAvoid, which moves the enemy back each frame until
    // FrameEvent_AvoidFinish.
    if (me.isRunway) {
        me.isRunway = false;
        CrossFade(ani.get(), "BackJump");
        isAvoid = true;
    }
    if (isAvoid) enemy_brain::MoveBack(*agent, backPoint.get(), 10, -4);
    if (enemy_brain::DieAtZeroHp(me, ani.get(), bSound.get(), enemy_brain::Sfx(selectMonsterSFX, 1)))
        enemy_brain::MoveBack(*agent, backPoint.get(), 7, -4);
}

// The cool-down counts only on frames within attackRadius, since nothing else calls this.
void EnemyAI_Long::Attack() {
    if (!isStop) {
        isStop = true;
        Invoke(method::kAttackStartStop, 1.5f);
    }
    attackCoolTime += Time::deltaTime();
    if (attackCoolTime < attackTime) return;
    if (!isNoneVoice && bSound) bSound->SFXMonsterVoiceSound(enemy_brain::Sfx(selectMonsterSFX, 0));
    attackCoolTime = 0;
    attackTime = Engine::Current()->random().Range(2.0f, 3.5f);
    // Tested after the cool-down was reset, so the cycle is spent: with an attackRadius of 40 and
    // a target at 35, it waits 2 to 3.5 seconds before trying again.
    if (distance >= kShotRange) return;
    // At half health or more the shot is ordinary: 50 of 100 hp still is, 49 may turn strong.
    if (eResult->currentHp >= damage::Scaled(0.5f, eResult->maxHp))
        CrossFade(ani.get(), aniName.c_str());
    else
        StrongAttackStart();
}

// One roll in five makes the attack strong and replaces the wait Attack just rolled with the
// longest one. The other four play the same clip at normal speed.
void EnemyAI_Long::StrongAttackStart() {
    if (Engine::Current()->random().Range(0, 5) == 3) {
        eResult->isStrongAttack = true;
        attackTime = 3.5f;
    }
    CrossFade(ani.get(), aniName.c_str());
}

// One timer shared by Beset and Patrol, so switching between them does not force a new point. It
// returns true once per interval, and that call also starts the next.
bool EnemyAI_Long::NextPathPoint() {
    newPathCoolTime += Time::deltaTime();
    if (newPathCoolTime < newPathTime) return false;
    newPathTime = Engine::Current()->random().Range(3.0f, 6.0f);
    newPathCoolTime = 0;
    return true;
}

void EnemyAI_Long::RunOrIdle() {
    // Leaves the clip alone on the frame Update is about to start BackJump.
    if (eResult->isRunway) return;
    CrossFade(ani.get(), agent->remainingDistance() <= 0.1f ? "Idle" : "Run");
}

// Circles the target between shots, or stands idle while isCatch holds it; Update lifts the hold
// by distance.
void EnemyAI_Long::Beset() {
    if (eResult->isCatch) {
        agent->speed = 0;
        CrossFade(ani.get(), "Idle");
        return;
    }
    agent->speed = kMoveSpeed;
    if (NextPathPoint() && eResult->target) {
        besetPoint = RandomAround(eResult->target->transform().position(), 4, 8);
        agent->SetDestination(besetPoint);
    }
    RunOrIdle();
}

// Wanders within 20 of the parent rather than closing in on the target.
void EnemyAI_Long::Patrol() {
    agent->speed = kMoveSpeed;
    if (NextPathPoint()) {
        Transform* anchor = transform().parent();
        patrolPoint = RandomSpherInPoint(Engine::Current()->random(), 20,
                                         anchor ? anchor->position() : transform().position());
        agent->SetDestination(patrolPoint);
    }
    RunOrIdle();
}

// Turns a level forward vector by a random angle, then stretches it. With 4 and 8 the point is
// never nearer than 4 to the centre, and it keeps the centre's height.
Vector3 EnemyAI_Long::RandomAround(Vector3 center, float min, float max) {
    RandomStream& random = Engine::Current()->random();
    Vector3 direction = Quaternion::AngleAxis(random.Range(0.0f, 360.0f), Vector3::up()) * Vector3::forward();
    return center + direction * random.Range(min, max);
}

void EnemyAI_Long::AttackStartStop() { isStop = false; }

void EnemyAI_Long::FrameEvent_SFXMonsterAttackSound() {
    if (bSound) bSound->SFXMonsterSound(enemy_brain::Sfx(selectMonsterSFX, 2));
}

// Must fire before the shoot event of the same clip, because attackKind is read when the shot is
// filled in. For an ordinary attack it does nothing.
void EnemyAI_Long::FrameEvent_StrongAttackOFinish() {
    if (!eResult || !eResult->isStrongAttack) return;
    enemy_brain::SetSpeed(ani.get(), aniName.c_str(), 1);
    eResult->isStrongAttack = false;
    eResult->attackKind = 1;
}

// Ends the retreat and also clears the hero's runaway flag.
void EnemyAI_Long::FrameEvent_AvoidFinish() {
    if (!isAvoid) return;
    isAvoid = false;
    if (bplayer) bplayer->isEnemyRunway = false;
}

// Also checks eResult, so the shoot events may use it freely once they get a shot back.
GameObject* EnemyAI_Long::SpawnShot() {
    if (!bulletPrefab || !attackPoint || !eResult) {
        Log::Warning("Ranged enemy " + gameObject().name() + " has no shot template or muzzle");
        return nullptr;
    }
    return Instantiate(bulletPrefab, attackPoint->transform().position(),
                       attackPoint->transform().rotation());
}

void EnemyAI_Long::TellShot(EnemyShotData& shot) const {
    shot.enemyLevel = eResult->currentLevel;
    shot.attackKind = eResult->attackKind;
    shot.stunType = eResult->stunType;
    // Shots in a castle battle are marked as not stunning.
    if (eResult->isCastleBattle) shot.isNoneStun = true;
}

void EnemyAI_Long::FrameEvent_StraightShoot() {
    GameObject* shot = SpawnShot();
    if (!shot) return;
    if (auto* bullet = shot->GetComponentInChildren<Bullet_EnemyStraight>(true)) TellShot(bullet->shot);
    // Cleared after each shot so that one strong wind-up empowers one shot. If nothing was
    // spawned, the early return keeps the kind for the next.
    eResult->attackKind = 0;
}

void EnemyAI_Long::FrameEvent_ParabolaShoot() {
    GameObject* shot = SpawnShot();
    if (!shot) return;
    if (auto* bullet = shot->GetComponentInChildren<Bullet_EnemyParabola>(true)) {
        // An arc needs both ends, so the muzzle and the current target go along with the shot
        // data.
        bullet->StartPos = attackPoint;
        bullet->DestPos = eResult->target;
        TellShot(bullet->shot);
    }
    eResult->attackKind = 0;
}

void EnemyAI_Long::FrameEvent_MagicCircle() {
    if (magicCirclePrefab) Instantiate(magicCirclePrefab, transform().position(), Quaternion::identity());
}

}  // namespace vrpg
