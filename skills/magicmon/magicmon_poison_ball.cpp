/*
 * Moves a damaging ball towards a target or the aim point and bursts it at the end. Timers set in
 * Start drive the damage and the longest life, while Update drives the movement; DeleteBullet is
 * where each ending meets.
 */
#include "skills/magicmon/magicmon_poison_ball.h"

#include "engine/core/engine.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kTickEvery = 1.2f, kLifeSeconds = 15, kReach = 1.0f, kShare = 0.15f;
constexpr float kClose = 0.05f, kBurstNearAim = 2.0f;
}  // namespace

void Magicmon_PoisonBall::Start() {
    magicmon_skill::Link(pdata);
    magicmonAttackPoint = Find("Magicmon_AttackPoint");
    // The repeat starts only after 1.2 s, so the first strike is made here. A ball that lives its
    // full 15 s strikes 13 times, at 0, 1.2 and so on up to 14.4 s.
    EnemyDamage();
    InvokeRepeating(method::kEnemyDamage, kTickEvery, kTickEvery);
    Invoke(method::kDeleteBullet, kLifeSeconds);
}

void Magicmon_PoisonBall::StepToward(Vector3 to) {
    const Vector3 here = transform().position();
    if (Vector3::Distance(here, to) >= kClose)
        transform().SetPosition(Vector3::MoveTowards(here, to, speed * 0.1f));
}

void Magicmon_PoisonBall::Update() {
    if (isDeleted_) return;
    if (isNoneTarget) {
        if (!magicmonAttackPoint) return;
        const Vector3 aim = magicmonAttackPoint->transform().position();
        // Taken before the step, so a ball at speed 1 that starts a frame 2.05 away moves to 1.95
        // and bursts in the next frame.
        const float before = Vector3::Distance(transform().position(), aim);
        StepToward(aim);
        if (before <= kBurstNearAim) DeleteBullet();
        return;
    }
    if (target)
        StepToward(target->transform().position());
    else
        DeleteBullet();
}

void Magicmon_PoisonBall::EnemyDamage() {
    float distance = 0;
    ally_hit::StrikeEnemiesWithin(transform().position(), kReach, distance, damage,
                                  [&] { return magicmon_skill::Share(pdata.get(), kShare); });
}

void Magicmon_PoisonBall::DeleteBullet() {
    // The life timer and Update can both ask for the burst; the flag lets only the first one make
    // the effect.
    if (isDeleted_) return;
    isDeleted_ = true;
    if (deleteFx) Instantiate(deleteFx, transform().position(), Quaternion::identity());
    Destroy(&gameObject());
}

}  // namespace vrpg
