/*
 * Finds the camera once in Awake and turns at once, before the first Update.
 */
#include "core/scene/camera_facing_billboard.h"

#include "core/scene/tags.h"
#include "engine/core/engine.h"

namespace vrpg {

void CameraFacingBillboard::Awake() {
    if (GameObject* o = FindWithTag(kMainCameraTag)) m_Camera = o->GetComponent<Camera>();
    Face();
}

void CameraFacingBillboard::Face() {
    if (!m_Camera) return;
    const Transform& cam = m_Camera->transform();
    // Aims along the camera's view, not at its position, so all billboards stay parallel.
    transform().LookAt(transform().position() + cam.forward(), cam.up());
}

}  // namespace vrpg
