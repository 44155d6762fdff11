#pragma once
// Sets the interface's drag threshold from a finger travel in centimetres, so a drag starts
// after the same distance on every screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"

namespace vrpg {

class TouchSensitivity : public Component {
    VRPG_COMPONENT(TouchSensitivity)
    static constexpr float inchToCm = 2.54f;
    Ref<EventSystem> eventSystem;
    float dragThresholdCM = 0.5f;

    void Awake() override { SetDragThreshold(); }
    void SetDragThreshold();
};

}  // namespace vrpg
