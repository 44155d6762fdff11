/*
 * Turns the image in jumps, by default -30 degrees every 0.1 seconds, twelve to a full turn.
 * OnEnable restarts the wait, so the first jump comes one timeStep after showing.
 */
#include "core/shell/loading_circle.h"

#include "engine/core/engine.h"

namespace vrpg {

void LoadingCircle::OnEnable() {
    startTime = Time::time();
    isStart = true;
}

void LoadingCircle::Update() {
    if (!isStart || !loadCircleImage) return;
    if (Time::time() - startTime < timeStep) return;
    Transform& t = loadCircleImage->transform();
    t.SetLocalRotation(t.localRotation() * Quaternion::Euler(0, 0, oneStepAngle));
    startTime = Time::time();
}

}  // namespace vrpg
