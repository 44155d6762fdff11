/*
 * Moves a shot forward each frame while searching for a victim, with a timed miss set up at the
 * start. The isStop and isHit flags make sure one victim is taken and no miss follows a hit.
 */
#include "skills/projectiles/straight_shot.h"

#include "engine/core/engine.h"

namespace vrpg {

void StraightShot::Start() { Invoke(method::kMissProcess, stayTime); }

void StraightShot::Update() {
    const Vector3 from = centerPoint ? centerPoint->transform().position() : transform().position();
    if (!isStop)
        if (GameObject* victim = FindVictim(from)) {
            distance = Vector3::Distance(from, victim->transform().position());
            isStop = true;
            HitProcess();
            HitDamage(*victim);
        }
    // HitProcess has already zeroed the speed here, so the shot does not slide past its victim.
    transform().Translate(Vector3::forward() * (speed * Time::deltaTime()));
}

void StraightShot::HitProcess() {
    isHit = true;
    speed = 0;
    if (bulletMesh) bulletMesh->SetActive(false);
    if (hitFx) hitFx->SetActive(true);
    Destroy(&gameObject(), HitLinger());
}

void StraightShot::MissProcess() {
    if (isHit) return;
    speed = 0;
    if (bulletMesh) bulletMesh->SetActive(false);
    if (missFx) missFx->SetActive(true);
    OnMiss();
    Destroy(&gameObject(), MissLinger());
}

}  // namespace vrpg
