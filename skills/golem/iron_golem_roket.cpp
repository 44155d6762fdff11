/*
 * Picks a landing point, hands the lob to the base class and adds what is special to a rocket: the
 * turning nose in OnFlight and the area hit in OnLanded.
 */
#include "skills/golem/iron_golem_roket.h"

#include "engine/core/log.h"
#include "skills/golem/golem_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kReach = 3, kLinger = 2;
}  // namespace

void IronGolem_Roket::Start() {
    golem_skill::Link(pdata, gmanager);
    // Comes before the check below, so a rocket dropped for want of a point does not keep the
    // gauge locked.
    golem_skill::ReleaseLock(gmanager);
    if (!StartPos || !centerPoint) {
        Log::Warning("Rocket " + gameObject().name() + " has no launch or aim point; it is dropped");
        Destroy(&Root());
        return;
    }
    (void)Launch(StartPos->transform().position(),
                 golem_skill::RandomSpherInPoint(attackAreaRadius, centerPoint->transform().position()));
}

void IronGolem_Roket::OnFlight() {
    const Vector3 ahead = destPoint->transform().position() - transform().position();
    // A zero vector has no direction to look along, so the rotation stays.
    if (ahead.sqrMagnitude() <= 0) return;
    // At 360 degrees per second, a frame of 0.02 s turns the nose by at most 7.2 degrees.
    transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), Quaternion::LookRotation(ahead),
                                                      rotationSpeed * Time::deltaTime()));
}

void IronGolem_Roket::HitDamage() {
    ally_hit::StrikeEnemiesWithin(transform().position(), kReach, distance, damage,
                                  [&] { return golem_skill::Roll(pdata.get()) * damageValue; });
}

void IronGolem_Roket::OnLanded() {
    HitDamage();
    if (bulletMesh) bulletMesh->SetActive(false);
    if (groundFx) groundFx->SetActive(true);
    golem_skill::ReleaseLock(gmanager);
    // The delay keeps groundFx on screen after the mesh is hidden.
    Destroy(&Root(), kLinger);
}

}  // namespace vrpg
