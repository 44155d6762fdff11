/*
 * Rolls a bomb between random points by navigation agent and damages enemies it touches. Each
 * frame Patrol checks the distance left and asks GetNewPath for another goal on arrival. The timer
 * set in Start ends it through DeleteBullet, which also frees the golem gauge.
 */
#include "skills/golem/iron_golem_bomb_sphere.h"

#include "combat/health/damage_rules.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/golem/golem_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kLifeSeconds = 30, kScatter = 17, kArrived = 0.1f, kSpinPerSecond = 150, kShare = 0.2f;
}  // namespace

void IronGolem_BombSphere::Start() {
    golem_skill::Link(pdata, gmanager);
    agent = GetComponent<NavMeshAgent>();
    if (deleteFx) Instantiate(deleteFx, transform().position(), Quaternion::identity());
    Invoke(method::kDeleteBullet, kLifeSeconds);
}

void IronGolem_BombSphere::Patrol() {
    if (agent && agent->remainingDistance() <= kArrived) GetNewPath();
    // Scaled by frame time, so a frame of 0.02 s adds 3 to the x angle at any frame rate.
    if (bulletMesh) bulletMesh->transform().Rotate({kSpinPerSecond * Time::deltaTime(), 0, 0});
}

void IronGolem_BombSphere::GetNewPath() {
    // Read anew for each goal, so the wander area follows a moving centre; without one the bomb
    // scatters around itself.
    const Vector3 center = centerPoint ? centerPoint->transform().position() : transform().position();
    patrolPoint = golem_skill::RandomSpherInPoint(kScatter, center);
    if (agent && agent->isActiveAndEnabled()) (void)agent->SetDestination(patrolPoint);
}

void IronGolem_BombSphere::OnTriggerEnter(Collider& other) {
    EnemyDieResult* foe = ally_hit::TouchedEnemy(other);
    if (!foe) return;
    damage = damage::Scaled(kShare, golem_skill::Roll(pdata.get()));
    foe->EnemyDamage(damage);
    if (hitFx) Instantiate(hitFx, transform().position(), Quaternion::identity());
}

void IronGolem_BombSphere::DeleteBullet() {
    golem_skill::ReleaseLock(gmanager);
    if (deleteFx) Instantiate(deleteFx, transform().position(), Quaternion::identity());
    Destroy(&gameObject());
}

}  // namespace vrpg
