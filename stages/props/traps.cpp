/*
 * Runs the stage traps: a cannon, a moving gear, a rolling log, lava and a stone thrower. Gear and
 * log hurt by touch through TrapContactHit, lava burns by distance on a timer, and cannon and
 * thrower send out bullets that carry the hero's level. Damage dealt here is based on the enemy
 * table row for the hero's current level, so traps keep pace with the hero. The cannon can also be
 * destroyed, and its shot, recovery and death each depend on an event from its clips.
 */
#include "stages/props/traps.h"

#include <algorithm>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "core/scene/move_utill.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "skills/projectiles/bullet_enemy_parabola.h"
#include "skills/projectiles/bullet_enemy_straight.h"
#include "stages/item_manager.h"
#include "stages/props/prop_break.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {

namespace {
int TrapLevelDamage(const PlayerBaseData& p) { return p.GetEnemyData(p.currentLevel).NomalDamage; }

// A guarded hit loses the shield's share and counts as a strong guarded hit.
int Guarded(BattleAllyState& s, int damage, const PlayerBaseData& p) {
    // Must be applied before PlayerDamage, which gets the reduced value. With a shield defence of
    // 0.25, 100 damage becomes 75; the blocked part is rounded down.
    s.isShieldHit = true;
    s.shieldHitState = 1;
    return damage - static_cast<int>(p.currentShieldDefence * static_cast<float>(damage));
}

// Base damage plus a random extra, times a random factor. With nd 100 and spread 0.3 the extra is
// 0 to 29, so the result lies between 400 and 838.
int ContactDamage(int nd, float spread) {
    const float factor = Random::Range(4.0f, 6.5f);
    const int r = Random::Range(0, static_cast<int>(static_cast<float>(nd) * spread));
    return static_cast<int>(factor * static_cast<float>(nd + r));
}

GameObject* Golem() { return FindWithTag("Golem"); }
}  // namespace

// Returns the damage dealt, or -1 when the collider is neither hero nor golem or the victim has no
// BattleAllyState. Callers keep the maximum, so -1 does not lower a stored value.
int TrapContactHit(Component& trap, Collider& other, const PlayerBaseData& p) {
    const bool hero = other.CompareTag("Player");
    if (!hero && !other.CompareTag("Golem")) return -1;
    // The hero's own record; for the golem, that of the first golem.
    GameObject* victim = hero ? &other.gameObject() : Golem();
    BattleAllyState* s = victim ? victim->GetComponent<BattleAllyState>() : nullptr;
    if (!s) return -1;
    // The golem gets a narrower random extra than the hero, 10 instead of 30 percent of the base.
    int damage = ContactDamage(TrapLevelDamage(p), hero ? 0.3f : 0.1f);
    if (s->isShield) {
        damage = Guarded(*s, damage, p);
        s->PlayerDamage(damage, false);
    } else {
        s->PlayerDamage(damage, true);
        // Only an unguarded hit knocks the victim down; a raised shield costs damage but keeps it
        // standing.
        s->isDown = true;
    }
    if (hero) s->hitShieldTarget = &trap.gameObject();
    return damage;
}

// ---- Cannon ----

void TrapCannon::Start() {
    pdata = FindLivePlayer();
    target = FindWithTag("Player");
    ani = GetComponent<Animation>();
    eResult = GetComponent<EnemyDieResult>();
    qCheck = GetComponent<QuestCheckProcess>();
    iManager = FindDropTables("TrapCannon");
    if (Animation* a = ani.get()) {
        // "Die" gets a higher layer than "Attack", so the death can show over a shot in progress.
        if (AnimationState* s = a->State("Attack")) s->layer = 2;
        if (AnimationState* s = a->State("Die")) s->layer = 3;
    }
}

void TrapCannon::Update() {
    EnemyDieResult* e = eResult.get();
    GameObject* hero = target.get();
    // Without a hero nothing below runs, so the cannon neither fires nor notices its own death.
    if (!e || !hero) return;
    distance = Vector3::Distance(transform().position(), hero->transform().position());
    if (distance < attackRange) {
        // Turns only while "Attack" is not playing, so a shot that has begun keeps its direction.
        if (!ani || !ani->IsPlaying("Attack"))
            MoveUtill::RotateToDir(transform(), hero->transform(), kTurnSpeed);
        // A hit holds back new attacks until FrameEvent_HitOff clears isHit.
        if (!isAttack && !e->isDie && !e->isHit) StartRoutine(AttackAni());
    }
    if (e->isHit)
        if (Animation* a = ani.get()) a->Play("Hit");
    // Here the cannon is only marked dead and the "Die" clip started; the object stays until that
    // clip's event calls FremeEvent_CannonDieResult.
    if (BreaksNow(e)) {
        e->Die();
        if (Animation* a = ani.get()) a->Play("Die");
    }
}

// Only starts the clip and blocks the next attack for attackTime seconds; the bullet itself comes
// from FrameEvent_ParabolaShoot. attackTime is thus the shortest gap between two attacks.
Routine TrapCannon::AttackAni() {
    isAttack = true;
    if (Animation* a = ani.get()) a->Play("Attack");
    co_await Seconds(attackTime);
    isAttack = false;
}

void TrapCannon::FrameEvent_ParabolaShoot() {
    GameObject* muzzle = attackPoint.get();
    if (!bulletPrefab || !muzzle || !eResult) return;
    GameObject* shot =
        Instantiate(bulletPrefab, muzzle->transform().position(), muzzle->transform().rotation());
    if (auto* b = shot->GetComponentInChildren<Bullet_EnemyParabola>(true)) {
        b->StartPos = muzzle;
        b->DestPos = target;
        b->shot.enemyLevel = pdata ? pdata->currentLevel : 1;
        b->shot.attackKind = eResult->attackKind;
        b->shot.stunType = eResult->stunType;
    }
    // Cleared after the bullet has copied it, so a special attack kind goes out with one shot
    // only. If the method returned early above, the kind waits for the next shot.
    eResult->attackKind = 0;
}

void TrapCannon::FrameEvent_HitOff() {
    if (EnemyDieResult* e = eResult.get()) e->isHit = false;
}

void TrapCannon::FremeEvent_CannonDieResult() {
    BreakOut(*this, dieFx);
    if (Item_Manager* drops = iManager.get()) drops->StoneItemProcess(transform());
    if (QuestCheckProcess* q = qCheck.get()) q->QuestCheck();
}

// ---- Gear ----

void TrapGear::Start() { pdata = FindLivePlayer(); }

void TrapGear::Update() {
    if (wayPoint.empty()) return;
    const float dt = Time::deltaTime();
    auto pointAt = [this](int i) { return wayPoint[static_cast<size_t>(i)]->transform().position(); };
    // pointAt needs a living way point, so the slot is tested here and again after the index moves
    // on. An empty slot halts the gear.
    if (!wayPoint[static_cast<size_t>(currentPoint)]) return;
    // Within 0.1 counts as arrived. The remainder closes the loop: with three points the order is
    // 0, 1, 2, 0.
    if (Vector3::Distance(transform().position(), pointAt(currentPoint)) < 0.1f)
        currentPoint = (currentPoint + 1) % static_cast<int>(wayPoint.size());
    if (!wayPoint[static_cast<size_t>(currentPoint)]) return;
    const Vector3 to = pointAt(currentPoint);
    transform().SetPosition(Vector3::MoveTowards(transform().position(), to, moveSpeed * dt));
    // Measured after the step. When the gear lands exactly on the point the direction is zero, and
    // there is no way to face, so the turn is skipped.
    const Vector3 dir = to - transform().position();
    if (dir.sqrMagnitude() > 0)
        transform().SetRotation(
            Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(dir), dt * 10));
    // The mesh spins separately from the gear's own heading, by rotateSpeed times 100 degrees per
    // second.
    if (GameObject* mesh = trapMesh.get()) mesh->transform().Rotate({rotateSpeed * dt * 100, 0, 0});
}

void TrapGear::OnTriggerEnter(Collider& other) {
    // damage holds the highest hit so far, not the latest.
    if (PlayerBaseData* p = pdata.get()) damage = std::max(damage, TrapContactHit(*this, other, *p));
}

// ---- Rolling log ----

void TrapRolling::Start() { pdata = FindLivePlayer(); }

void TrapRolling::Update() {
    if (trapPoint.size() < 2 || !trapPoint[0] || !trapPoint[1]) return;
    const float z = transform().localPosition().z;
    // isCheck means the way back. With point 0 at z 5 and point 1 at z -5, the log rises to 5,
    // flips, and runs down to -5 before it turns again. The z values are local, so log and points
    // must share the same parent space.
    if (z >= trapPoint[0]->transform().localPosition().z && !isCheck) isCheck = true;
    if (z <= trapPoint[1]->transform().localPosition().z) isCheck = false;
    const float dt = Time::deltaTime();
    const float sign = isCheck ? -1.0f : 1.0f;
    transform().Translate(Vector3(0, 0, 1) * (sign * moveSpeed * dt));
    // The same sign drives movement and spin, so the log rolls the other way on its way back.
    if (GameObject* mesh = trapMesh.get()) mesh->transform().Rotate({sign * rotateSpeed * dt * 100, 0, 0});
}

void TrapRolling::OnTriggerEnter(Collider& other) {
    if (PlayerBaseData* p = pdata.get()) damage = std::max(damage, TrapContactHit(*this, other, *p));
}

// ---- Lava ----

void TrapLava::Start() {
    pdata = FindLivePlayer();
    bPlayer = FindWithTag("Player");
}

void TrapLava::Update() {
    GameObject* hero = bPlayer.get();
    if (!hero) return;
    distance = Vector3::Distance(transform().position(), hero->transform().position());
    // Entering the area starts the timer once: lava shows after 5 seconds, then ShowLava repeats
    // every 10. isAttackArea keeps later frames from adding more timers.
    if (distance < kArea && !isAttackArea) {
        isAttackArea = true;
        InvokeRepeating(method::kShowLava, 5, 10);
    } else if (distance >= kArea && isAttackArea) {
        isAttackArea = false;
        isAttack = false;
        // Stops both the show and the burn timer; the mesh itself is left as it is.
        CancelInvoke();
    }
    // Does not ask whether the hero is in the area: lava still showing after the hero left starts
    // its burn timer anew, and AttackLava checks the distances itself. The first burn comes after
    // 1.5 seconds, then one every 2.
    if (lavaMesh && lavaMesh->activeSelf() && !isAttack) {
        isAttack = true;
        InvokeRepeating(method::kAttackLava, 1.5f, 2);
    }
}

void TrapLava::ShowLava() {
    if (GameObject* m = lavaMesh.get()) m->SetActive(true);
}

void TrapLava::AttackLava() {
    PlayerBaseData* p = pdata.get();
    GameObject* hero = bPlayer.get();
    // The burn timer keeps running while the lava is hidden; such ticks do nothing.
    if (!p || !lavaMesh || !lavaMesh->activeSelf()) return;
    const int nd = TrapLevelDamage(*p);
    auto burn = [&](BattleAllyState& s) {
        // No factor as in ContactDamage: nd 100 burns for 100 to 109. Lava also never sets isDown.
        int damage = nd + Random::Range(0, static_cast<int>(static_cast<float>(nd) * 0.1f));
        if (s.isShield) damage = Guarded(s, damage, *p);
        s.PlayerDamage(damage, false);
    };
    if (hero && Vector3::Distance(transform().position(), hero->transform().position()) < kHeroBurn)
        if (auto* s = hero->GetComponent<BattleAllyState>()) {
            burn(*s);
            s->hitShieldTarget = &gameObject();
        }
    // Looked up at every burn, since a golem may appear after Start. If none is found, the last
    // known one is kept.
    if (GameObject* g = Golem()) bGolem = g;
    if (GameObject* g = bGolem.get();
        g && Vector3::Distance(transform().position(), g->transform().position()) < kGolemBurn)
        if (auto* s = g->GetComponent<BattleAllyState>()) burn(*s);
}

// ---- Stone thrower ----

void TrapStone::Start() {
    pdata = FindLivePlayer();
    // Starts with 5 seconds on the clock, so with an attackTime of up to 5 the first stone flies
    // as soon as the hero enters.
    coolTime = 5;
}

void TrapStone::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) isAttackAreaIn = true;
}

void TrapStone::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) isAttackAreaIn = false;
}

void TrapStone::Update() {
    // The clock stands still while the hero is outside and resumes where it stopped.
    if (!isAttackAreaIn) return;
    coolTime += Time::deltaTime();
    if (coolTime < attackTime) return;
    // A random head start varies the rhythm: with an attackTime of 5 the next stone follows after
    // 1 to 5 seconds in the area.
    coolTime = Random::Range(0.0f, 4.0f);
    ShootBullet();
}

void TrapStone::ShootBullet() {
    GameObject* from = spawnPoint.get();
    if (!bulletPrefab || !from) return;
    GameObject* shot = Instantiate(bulletPrefab, from->transform().position(), from->transform().rotation());
    // The stone gets its values right after it is created. Its level falls back to 1 without a
    // player state, and its attack kind is fixed, while the cannon takes it from its record.
    if (auto* b = shot->GetComponentInChildren<Bullet_EnemyStraight>(true)) {
        b->shot.stunType = stunType;
        b->shot.enemyLevel = pdata ? pdata->currentLevel : 1;
        b->stayTime = destroystayTime;
        b->isTrap = true;
        b->shot.attackKind = 1;
    }
}

}  // namespace vrpg
