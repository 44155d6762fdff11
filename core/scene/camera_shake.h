#pragma once
// The camera rig's shake, on the object named "Camera_Shake": one shake at a time; the
// "CameraShake" clip's end event frees it for the next.
#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class CameraShake : public Component {
    VRPG_COMPONENT(CameraShake)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kPlayCameraShake, &CameraShake::PlayCameraShake);
        t.Add(method::kFrameEvent_ShakeOff, &CameraShake::FrameEvent_ShakeOff);
    }
    Ref<Animation> ani;
    bool isShake = false;

    void Awake() override { ani = GetComponent<Animation>(); }
    // Dropped while a shake runs.
    void PlayCameraShake();
    void FrameEvent_ShakeOff() { isShake = false; }
};

}  // namespace vrpg
