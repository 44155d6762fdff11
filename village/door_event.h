#pragma once
// On the village gate, beside the animation that holds its opening clip "Open_Door": the
// clip's events clear the way through the gate, show the gate effect (the spot that takes
// the avatar into the stage) and play the opening sound. Nothing closes the gate again
// until the village is loaded anew.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class NavMeshObstacle;
class SoundClipManager;

class DoorEvent : public Component {
    VRPG_COMPONENT(DoorEvent)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFrameEvent_Door, &DoorEvent::FrameEvent_Door);
        t.Add(method::kFrameEvent_GateFxOn, &DoorEvent::FrameEvent_GateFxOn);
        t.Add(method::kFrameEvent_DoorOpenSound, &DoorEvent::FrameEvent_DoorOpenSound);
    }
    static constexpr const char* kOpenClip = "Open_Door";
    static constexpr int kOpenSound = 16;

    Ref<GameObject> gateFx;
    Ref<NavMeshObstacle> nMesh;  // the closed gate's obstacle
    Ref<SoundClipManager> sManager;

    void Start() override;
    void FrameEvent_Door();
    void FrameEvent_GateFxOn();
    void FrameEvent_DoorOpenSound();
};

}  // namespace vrpg
