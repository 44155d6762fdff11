/*
 * Flies a thrown object along an arc solved once at launch. Both launch routes end in Launch,
 * which sets the markers and precomputes the arc; Update then steps along it until the height test
 * fails.
 */
#include "skills/projectiles/lobbed_shot.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

bool LobbedShot::Launch(Vector3 from, Vector3 to) {
    if (!startPoint || !destPoint) {
        Log::Warning("Lobbed shot " + gameObject().name() + " has no arc markers; it is dropped");
        Destroy(&Root());
        return false;
    }
    startPoint->transform().SetPosition(from);
    destPoint->transform().SetPosition(to);
    arc.PreCalculate(from, to);
    return true;
}

bool LobbedShot::LaunchFromFields() {
    if (!StartPos) {
        // Nothing to fly from: dropped rather than left at the world's origin.
        Log::Warning("Lobbed shot " + gameObject().name() + " has no launch point; it is dropped");
        Destroy(&Root());
        return false;
    }
    const Vector3 from = StartPos->transform().position();
    // With no target, both ends of the arc are the launch position.
    return Launch(from, DestPos ? DestPos->transform().position() : from);
}

void LobbedShot::Update() {
    if (!startPoint) return;
    BeforeFlight();
    // Only height decides between flying and landing, so a shot whose isHit was set early keeps
    // flying and merely skips OnLanded.
    if (transform().position().y > LandHeight()) {
        transform().SetPosition(arc.Move(startPoint->transform().position(), Time::deltaTime()));
        OnFlight();
    } else if (!isHit) {
        isHit = true;
        OnLanded();
    }
}

void LobbedShot::OnFlight() {
    if (bulletMesh) bulletMesh->transform().Rotate({bulletRotation * Time::deltaTime(), 0, 0});
}

}  // namespace vrpg
