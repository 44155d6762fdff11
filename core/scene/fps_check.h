#pragma once
// Caps the frame rate (vertical sync off) and keeps a smoothed frame time.
#include "engine/core/component.h"

namespace vrpg {

class FPS_Check : public Component {
    VRPG_COMPONENT(FPS_Check)
    int frameRate = 30;
    float deltaTime = 0;  // smoothed unscaled frame time

    void Awake() override;
    void Update() override;
};

}  // namespace vrpg
