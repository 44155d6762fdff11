#pragma once
// Follow camera: keeps the offset it had to its target when created and glides after it.
// Once the hero is gone it follows the scene's "CameraMovement" object instead, for good.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class CameraMoveSmooth : public Component {
    VRPG_COMPONENT(CameraMoveSmooth)
    bool isRacing = false;  // the race sets its own target
    Ref<GameObject> target;
    Vector3 targetDir{};  // camera position - target position
    float smoothTime = 0.1f;
    Vector3 velocity{};
    bool isNonePlayerCheck = false;

    void Start() override;
    // After everything moved this frame, so the camera never lags a frame behind.
    void LateUpdate() override;

  private:
    void MeasureOffset();
};

}  // namespace vrpg
