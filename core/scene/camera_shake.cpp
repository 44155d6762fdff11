/*
 * Starts the shake clip unless isShake marks one as running.
 */
#include "core/scene/camera_shake.h"

namespace vrpg {

void CameraShake::PlayCameraShake() {
    if (isShake) return;
    isShake = true;
    if (Animation* a = ani.get()) a->Play("CameraShake");
}

}  // namespace vrpg
