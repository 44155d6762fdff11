/*
 * Drives one melee enemy by re-deciding everything each frame. Update sorts the target's distance
 * into a patrol, chase or attack zone, and the matching step steers the nav agent and fades clips.
 * The swing itself does no harm: damage lands when FrameEvent_Damage is called through the names
 * registered here. EnemyDieResult carries requests such as isHit and isRunway, which Update
 * consumes, and the strong swing state that the attack steps and frame events pass between them.
 * Patrol and Attack share coolTime, so changing it in one shifts the timing of the other.
 */
#include "combat/enemies/enemy_ai_melee.h"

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
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/hud/ui_interface_manager.h"

namespace vrpg {

void EnemyAI_Melee::RegisterMethods(MethodTable& t) {
    t.Add(method::kAttackStartStop, &EnemyAI_Melee::AttackStartStop);
    t.Add(method::kStrongAttackStart, &EnemyAI_Melee::StrongAttackStart);
    t.Add(method::kCoolTimeReset, &EnemyAI_Melee::CoolTimeReset);
    t.Add(method::kFrameEvent_SFXMonsterAttackSound, &EnemyAI_Melee::FrameEvent_SFXMonsterAttackSound);
    t.Add(method::kFrameEvent_StrongAttackOFinish, &EnemyAI_Melee::FrameEvent_StrongAttackOFinish);
    t.Add(method::kFrameEvent_Damage, &EnemyAI_Melee::FrameEvent_Damage);
    t.Add(method::kFrameEvent_AvoidFinish, &EnemyAI_Melee::FrameEvent_AvoidFinish);
}

void EnemyAI_Melee::Start() {
    agent = GetComponent<NavMeshAgent>();
    enemy_brain::BattleLinks links = enemy_brain::FindBattleLinks();
    bSound = links.sound;
    interManager = links.hud;
    bplayer = links.hero;
    bState = links.heroState;
    ani = GetComponent<Animation>();
    eResult = GetComponent<EnemyDieResult>();
    // coolTime starts at 0, so the first patrol point is chosen after one second; Patrol then
    // draws a new wait of 3 to 6 seconds for each later point.
    newPathTime = 1;
    aniName = "Attack01";
    if (ani) {
        if (AnimationState* s = ani->State("Run")) s->speed = runAniSpeed;
        // Run and Idle are not listed and keep the layer they came with. A clip that this enemy
        // lacks is skipped.
        const std::pair<const char*, int> layers[] = {
            {"Attack01", 2}, {"Die", 3}, {"BackJump", 4}, {"Hit", 5}};
        for (auto [clip, layer] : layers)
            if (AnimationState* s = ani->State(clip)) s->layer = layer;
    }
}

void EnemyAI_Melee::CrossFade(const char* clip, float fade) {
    if (ani && ani->State(clip)) ani->CrossFade(clip, fade);
}

int EnemyAI_Melee::Sfx(int slot) const {
    return slot < static_cast<int>(selectMonsterSFX.size()) ? selectMonsterSFX[slot] : -1;
}

// Clears all three flags before setting one, so exactly one zone is marked afterwards. indexNum
// must be 0, 1 or 2. On frames where Update skips the zone choice, the last mark stays and still
// decides the stopping distance.
void EnemyAI_Melee::AreaCheck(int indexNum) {
    isAreaCheck = {};
    isAreaCheck[indexNum] = true;
    isAreaCheckStop = true;
}

void EnemyAI_Melee::Update() {
    if (!eResult || !agent) return;
    EnemyDieResult& me = *eResult;
    // Once the hero is dead the enemy only fades to Idle: zones, hit reactions and DieCheck below
    // are not reached.
    if (bState && bState->isDie) {
        CrossFade("Idle");
        return;
    }
    GameObject* target = me.target.get();
    // The zone choice is suspended while backing off, because Chase or Patrol would replace the
    // retreat destination that MoveBack sets.
    if (!me.isDie && !isAvoid && target) {
        distance = Vector3::Distance(target->transform().position(), transform().position());
        agent->angularSpeed = 720;
        int area = 0;
        // Attack needs both range and a very narrow facing test. With chaseRadius 10 and
        // attackRadius 2, a target 1.5 away but off to the side gives area 1, so the enemy keeps
        // turning until the facing test passes and area becomes 2.
        if (distance <= chaseRadius) {
            area = 1;
            if (distance <= attackRadius && IsInAngle(transform(), target->transform().position(), 1))
                area = 2;
        }
        AreaCheck(area);
        // isAttackStart holds off patrol and chase for the 2 seconds that Attack opens, so a
        // target stepping out of range does not make the enemy run in the middle of a swing.
        if (area == 0 && !isAttackStart) Patrol();
        if (area == 1 && !isAttackStart) {
            // isAttack still holds last frame's answer here, as it is refreshed further down.
            // Turning stops while the swing clip plays, which lets the target sidestep it.
            if (!me.isAttack) MoveUtill::RotateToDir(transform(), target->transform(), 180);
            Chase();
        }
        if (area == 2) Attack();
        // Slows the swing to a fifth of its speed for the wind-up. This is reapplied each frame,
        // so FrameEvent_StrongAttackOFinish has to clear isStrongAttack as well as restore the
        // speed.
        if (me.isStrongAttack && !me.isRunway && ani)
            if (AnimationState* s = ani->State(aniName)) s->speed = 0.2f;
        if (me.isHit) {
            me.isHit = false;
            CrossFade("Hit", 0.15f);
        }
        me.isAttack = ani && ani->IsPlaying(aniName);
        me.isTargeting = bplayer && bplayer->targetEnemy && bplayer->targetEnemy == &gameObject();
    }
    // Turns the one-time flee request into the lasting isAvoid state, which ends in
    // FrameEvent_AvoidFinish.
    if (me.isRunway) {
        me.isRunway = false;
        CrossFade("BackJump");
        isAvoid = true;
    }
    DieCheck();
    // While chasing or attacking, the agent halts at swing range instead of pushing into the
    // target. Patrol needs 0, or the enemy would stop short of its patrol point.
    const bool holding = me.target && !isAvoid && !me.isRunway && !me.isDie && !isAreaCheck[0];
    agent->stoppingDistance = holding ? attackRadius : 0;
    // The retreat point is renewed each frame because it hangs on the enemy and moves along with
    // it. Otherwise speed is 0 while Idle plays, so a standing enemy does not slide.
    if (isAvoid)
        MoveBack(10, -4);
    else
        agent->speed = (ani && ani->IsPlaying("Idle") && !me.isDie) ? 0 : 6;
}

void EnemyAI_Melee::Patrol() {
    coolTime += Time::deltaTime();
    if (coolTime >= newPathTime) {
        RandomStream& random = Engine::Current()->random();
        newPathTime = random.Range(3.0f, 6.0f);
        coolTime = 0;
        // The parent is the fixed centre of the patrol area. Without a parent the enemy's own
        // position is used, so the area wanders along with it.
        Transform* anchor = transform().parent();
        patrolPoint = RandomSpherInPoint(random, 20, anchor ? anchor->position() : transform().position());
        agent->SetDestination(patrolPoint);
    }
    // BackJump starts later in the same Update, so no Idle or Run fade is begun before it.
    if (eResult->isRunway) return;
    CrossFade(agent->remainingDistance() <= 0.1f ? "Idle" : "Run");
}

// The destination is set again each frame because the target moves. Update has already checked
// that a target exists.
void EnemyAI_Melee::Chase() {
    agent->SetDestination(eResult->target->transform().position());
    CrossFade("Run");
}

void EnemyAI_Melee::Attack() {
    // isStop lets only one AttackStartStop be pending. If the enemy is still in the attack zone
    // when it fires, the next frame opens a new 2 second window.
    if (!isStop) {
        isStop = isAttackStart = true;
        Invoke(method::kAttackStartStop, 2);
    }
    // Time spent patrolling counts here too, so after a swing, a target that leaves and returns
    // may be struck without further waiting.
    coolTime += Time::deltaTime();
    if (coolTime < attackTime) {
        CrossFade("Idle");
        return;
    }
    if (!isNoneVoice && bSound) bSound->SFXMonsterVoiceSound(Sfx(0));
    attackTime = Engine::Current()->random().Range(1.5f, 2.5f);
    coolTime = 0;
    // The limit is 60% of maximum HP, truncated: with maxHp 250 it is 150, so 150 HP still gives a
    // normal swing and 149 goes to StrongAttackStart.
    if (eResult->currentHp >= damage::Scaled(0.6f, eResult->maxHp))
        CrossFade(aniName.c_str());
    else
        StrongAttackStart();
}

// A draw of 3 makes the swing strong, and any other draw leaves it normal. Both use the same clip.
// Attack sets its 1.5 to 2.5 second cool-down before calling this, so the 3.5 here replaces it.
void EnemyAI_Melee::StrongAttackStart() {
    if (Engine::Current()->random().Range(0, 5) == 3) {
        eResult->isStrongAttack = true;
        attackTime = 3.5f;
    }
    CrossFade(aniName.c_str());
}

void EnemyAI_Melee::AttackStartStop() { isStop = isAttackStart = false; }

// Makes the next Patrol call pick a new point at once. Because the counter is shared it can also
// release a swing: with newPathTime 4 and attackTime 2, Attack would strike immediately.
void EnemyAI_Melee::CoolTimeReset() { coolTime = newPathTime; }

void EnemyAI_Melee::FrameEvent_SFXMonsterAttackSound() {
    if (bSound) bSound->SFXMonsterSound(Sfx(2));
}

// Ends the wind-up and sets attackKind to 1, which the next FrameEvent_Damage reads as a strong
// hit. It must therefore come before the damage event in the clip. In a normal swing it returns
// without changing anything.
void EnemyAI_Melee::FrameEvent_StrongAttackOFinish() {
    if (!eResult || !eResult->isStrongAttack) return;
    if (ani)
        if (AnimationState* s = ani->State(aniName)) s->speed = 1;
    eResult->isStrongAttack = false;
    eResult->attackKind = 1;
}

void EnemyAI_Melee::FrameEvent_Damage() {
    if (!eResult) return;
    EnemyDieResult& me = *eResult;
    GameObject* target = me.target.get();
    if (!target) return;
    // Uses the distance from the last Update and a far wider angle than the one that started the
    // swing, so a small sidestep is still hit while leaving the range avoids it.
    const bool lands = distance <= attackRadius && IsInAngle(transform(), target->transform().position(), 90);
    BattleAllyState* victim = target->GetComponent<BattleAllyState>();
    if (lands && victim) {
        BattleAllyState& s = *victim;
        const bool strong = me.attackKind == 1;
        if (me.attackKind == 0 || strong) {
            // A raised shield spares the victim the knock-down and the HUD stun, but PlayerDamage
            // is still called, without the critical mark.
            if (s.isShield) {
                s.isShieldHit = true;
                s.shieldHitState = strong ? 1 : 0;
                s.PlayerDamage(strong ? me.StrongDamageToPlayer() : me.NormalDamageToPlayer(), false);
            } else {
                if (strong) s.isDown = true;
                s.PlayerDamage(strong ? me.StrongDamageToPlayer() : me.NormalDamageToPlayer(), strong);
                if (!me.isCastleBattle && s.isPlayer && interManager) {
                    if (strong)
                        interManager->StrongStunAttack(me.stunType, me.currentLevel);
                    else
                        interManager->NormalStunAttack(me.stunType, me.currentLevel);
                }
                if (me.isCastleBattle) me.target = me.castleTarget;
            }
            // The target is read again because an unshielded hit in a castle battle has just
            // switched it to the castle.
            if (me.target)
                if (auto* hitNow = me.target->GetComponent<BattleAllyState>())
                    hitNow->hitShieldTarget = &gameObject();
        }
    }
    // Reset even when the swing misses, so a strong charge is not carried over to the next swing.
    me.attackKind = 0;
}

void EnemyAI_Melee::FrameEvent_AvoidFinish() {
    if (!isAvoid) return;
    isAvoid = false;
    if (agent) agent->speed = 6;
    if (bplayer) bplayer->isEnemyRunway = false;
}

void EnemyAI_Melee::DieCheck() {
    EnemyDieResult& me = *eResult;
    // The isDie test makes the death sequence run once, although HP stays at 0 on later frames.
    if (me.currentHp > 0 || me.isDie) return;
    if (bSound) bSound->SFXMonsterSound(Sfx(1));
    me.currentHp = 0;
    if (ani && ani->State("Die")) ani->Play("Die", PlayMode::StopAll);
    me.isDie = true;
    me.Die();
    MoveBack(7, -4);
}

// A negative dis puts the point behind the enemy. Turning speed 0 keeps it facing forward as it
// retreats; Update restores 720 when it next chooses a zone. Without a backPoint the old
// destination stays.
void EnemyAI_Melee::MoveBack(float speed, float dis) {
    agent->angularSpeed = 0;
    agent->stoppingDistance = 0;
    agent->speed = speed;
    if (!backPoint) return;
    backPoint->transform().SetLocalPosition({0, 0, dis});
    agent->SetDestination(backPoint->transform().position());
}

}  // namespace vrpg
