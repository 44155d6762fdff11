/*
 * Sets the frame pace once, then averages frame times.
 */
#include "core/scene/fps_check.h"

#include "engine/app/application.h"
#include "engine/core/engine.h"

namespace vrpg {

void FPS_Check::Awake() {
    Application& app = gameObject().engine().Service<Application>();
    app.SetVSyncCount(0);
    app.SetTargetFrameRate(frameRate);
}

// Closes a tenth of the gap each frame: from 0, frames of 0.04 s give 0.004, then 0.0076.
void FPS_Check::Update() { deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

}  // namespace vrpg
