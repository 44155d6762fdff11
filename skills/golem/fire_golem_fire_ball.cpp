/*
 * Launches the ball and burns the enemies around its landing point; landing and a timer both lead
 * to MissAttack, which hides the ball and schedules its removal.
 */
#include "skills/golem/fire_golem_fire_ball.h"

#include "skills/golem/golem_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kReach = 1.2f, kMissSeconds = 2, kLinger = 2;
}  // namespace

void FireGolem_FireBall::Start() {
    golem_skill::Link(pdata, gmanager);
    golem_skill::ReleaseLock(gmanager);
    if (!LaunchFromFields()) return;
    Invoke(method::kMissAttack, kMissSeconds);
}

void FireGolem_FireBall::HitDamage(int) {
    ally_hit::StrikeEnemiesWithin(transform().position(), kReach, distance, damage,
                                  [&] { return golem_skill::Roll(pdata.get()) * damageValue; });
}

void FireGolem_FireBall::OnLanded() {
    HitDamage();
    MissAttack();
}

// Nothing here cancels the timer, so a ball landing at 0.8 s comes through again at 2 s; each step
// must bear repeating.
void FireGolem_FireBall::MissAttack() {
    if (bulletMesh) bulletMesh->SetActive(false);
    if (groundFx) groundFx->SetActive(true);
    golem_skill::ReleaseLock(gmanager);
    Destroy(&Root(), kLinger);
}

}  // namespace vrpg
