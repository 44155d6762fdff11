/*
 * Steers a temporary fighter that roams around the Magicmon_AttackPoint object, attacks the hero's
 * enemies and removes itself after lifeTime. Each frame Update either heads for the way point,
 * wanders through Beset, or starts an attack when its timer is up. The attack is finished by the
 * frame event class at the end: one event fires the bullet, the other clears the flags that Update
 * and Beset share. Until that second event comes, Beset turns towards a target instead of
 * wandering.
 */
#include "skills/magicmon/magicmon_alter.h"

#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player.h"
#include "core/scene/move_utill.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/magicmon/magicmon_skill.h"

namespace vrpg {

namespace {
constexpr float kNearHero = 8, kHomeSpeed = 8, kWanderSpeed = 5, kWander = 10, kTurnSpeed = 720;
constexpr float kAttackMin = 2.5f, kAttackMax = 4.5f;
}  // namespace

void Magicmon_Alter::Start() {
    if (GameObject* hero = FindWithTag(kPlayerTag)) bPlayer = hero->GetComponent<BattlePlayer>();
    magicmonAttackPoint = Find("Magicmon_AttackPoint");
    agent = GetComponent<NavMeshAgent>();
    if (!_ani) _ani = GetComponentInChildren<Animation>(true);
    Invoke(method::kDeleteAlter, lifeTime);
}

void Magicmon_Alter::Head(Vector3 to, float speed) {
    if (agent && agent->isActiveAndEnabled()) {
        agent->speed = speed;
        (void)agent->SetDestination(to);
    }
    if (_ani) _ani->CrossFade("Run");
}

void Magicmon_Alter::Update() {
    const size_t foes = bPlayer ? bPlayer->enemies.size() : 0;
    // Measures from the attack point to the hero, not from this object. If either is missing, the
    // result is exactly kNearHero, which fails the strict test below and sends the object to its
    // way point.
    distance = magicmonAttackPoint && bPlayer ? Vector3::Distance(magicmonAttackPoint->transform().position(),
                                                                  bPlayer->transform().position())
                                              : kNearHero;
    if (distance < kNearHero && foes > 0) {
        coolTime += Time::deltaTime();
        if (coolTime >= attackTime) {
            coolTime = 0;
            isAttack = true;
            if (_ani) _ani->Play("Attack01");
        } else {
            Beset();
        }
    } else if (darkmonWayPoint) {
        Head(darkmonWayPoint->transform().position(), kHomeSpeed);
    }
    if (foes == 0) target = nullptr;
}

void Magicmon_Alter::Beset() {
    // During an attack this branch is skipped, so Head does not replace the attack animation with
    // "Run".
    if (!isAttack) {
        // One point and one waiting time are chosen per attack cycle. The flag holds them until
        // the attack's closing event, so the object walks to a fixed spot instead of getting a new
        // one each frame.
        if (!isBesetPointCheck) {
            isBesetPointCheck = true;
            const Vector3 around =
                (magicmonAttackPoint ? magicmonAttackPoint.get() : &gameObject())->transform().position();
            BesetPoint = RandomSpherInPoint(kWander, around);
            attackTime = Engine::Current()->random().Range(kAttackMin, kAttackMax);
        }
        Head(BesetPoint, kWanderSpeed);
        return;
    }
    const size_t foes = bPlayer ? bPlayer->enemies.size() : 0;
    // The target is picked once per attack. If the chosen entry is null, this attack goes on
    // without a target and no other is tried.
    if (!isTarget && foes > 0) {
        isTarget = true;
        selectTargetNumber = Engine::Current()->random().Range(0, static_cast<int>(foes));
        const auto& foe = bPlayer->enemies[static_cast<size_t>(selectTargetNumber)];
        target = foe ? &foe->gameObject() : nullptr;
    }
    if (target) {
        MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
        // Speed 0 holds the object in place while it turns; Head sets the speed again when
        // wandering resumes.
        if (agent) agent->speed = 0;
    }
}

Vector3 Magicmon_Alter::RandomSpherInPoint(float radius, Vector3 center) {
    return magicmon_skill::RandomSpherInPoint(radius, center);
}

void Magicmon_Alter::DeleteAlter() {
    if (deleteFx) Instantiate(deleteFx, transform().position(), Quaternion::identity());
    Destroy(&gameObject());
}

void Magicmon_AlterFraneEvent::FrameEvent_AlterDamage() {
    if (!bullet) return;
    // Without a muzzle object, the bullet starts from this object's own position and rotation.
    const Transform& muzzle = (alterAttackPoint ? alterAttackPoint.get() : &gameObject())->transform();
    Instantiate(bullet, muzzle.position(), muzzle.rotation());
}

void Magicmon_AlterFraneEvent::FraneEvent_AlterAttackOffCheck() {
    if (!magicmon) return;
    // All three go down together: wandering resumes, and the next cycle draws a new target, a new
    // point and a new waiting time.
    magicmon->isAttack = magicmon->isTarget = magicmon->isBesetPointCheck = false;
}

}  // namespace vrpg
