#pragma once
// Turns its object to show its face to the camera plane (name plates, speech bubbles).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace vrpg {

class CameraFacingBillboard : public Component {
    VRPG_COMPONENT(CameraFacingBillboard)
    Ref<Camera> m_Camera;  // the camera of the object tagged "MainCamera"

    void Awake() override;
    void Update() override { Face(); }

  private:
    void Face();
};

}  // namespace vrpg
