/*
 * Wanders over the nav mesh and deals damage on trigger contact: Update calls Patrol, which asks
 * for a new random destination once the agent has nearly arrived, while touches are handled apart
 * from the movement.
 */
#include "skills/magicmon/magicmon_tornado_move.h"

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kLifeSeconds = 25, kScatter = 15, kArrived = 0.1f, kShare = 0.25f;
}  // namespace

void Magicmon_TornadoMove::Start() {
    magicmon_skill::Link(pdata);
    agent = GetComponent<NavMeshAgent>();
    Invoke(method::kDeleteBullet, kLifeSeconds);
}

void Magicmon_TornadoMove::Patrol() {
    if (agent && agent->remainingDistance() <= kArrived) GetNewPath();
}

void Magicmon_TornadoMove::GetNewPath() {
    // Without a centre object the tornado's own place is the centre, so each new point is measured
    // from where it stands by then and the walk can drift further than 15 from its start.
    const Vector3 center = centerPoint ? centerPoint->transform().position() : transform().position();
    patrolPoint = RandomSpherInPoint(kScatter, center);
    if (agent && agent->isActiveAndEnabled()) (void)agent->SetDestination(patrolPoint);
}

Vector3 Magicmon_TornadoMove::RandomSpherInPoint(float radius, Vector3 center) {
    return magicmon_skill::RandomSpherInPoint(radius, center);
}

void Magicmon_TornadoMove::OnTriggerEnter(Collider& other) {
    EnemyDieResult* foe = ally_hit::TouchedEnemy(other);
    if (!foe) return;
    damage = magicmon_skill::Share(pdata.get(), kShare);
    foe->EnemyDamage(damage);
}

void Magicmon_TornadoMove::DeleteBullet() {
    if (deleteFx) Instantiate(deleteFx, transform().position(), Quaternion::identity());
    Destroy(&gameObject());
}

}  // namespace vrpg
