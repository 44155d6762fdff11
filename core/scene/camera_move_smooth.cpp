#include "core/scene/camera_move_smooth.h"

#include "core/scene/tags.h"
#include "engine/core/engine.h"

namespace vrpg {

void CameraMoveSmooth::MeasureOffset() {
    if (target) targetDir = transform().position() - target->transform().position();
}

void CameraMoveSmooth::Start() {
    if (!isRacing) target = FindWithTag(kCamTag);
    MeasureOffset();
}

void CameraMoveSmooth::LateUpdate() {
    // The race copy follows the racer the race gives it; the hero is hidden meanwhile.
    if (!isRacing && !isNonePlayerCheck && !FindWithTag(kPlayerTag)) {
        target = FindWithTag(kCameraMovementTag);
        MeasureOffset();
        isNonePlayerCheck = true;
    }
    if (!target) return;
    Vector3 goal = target->transform().position() + targetDir;
    transform().SetPosition(
        Vector3::SmoothDamp(transform().position(), goal, velocity, smoothTime, Time::deltaTime()));
}

}  // namespace vrpg
