#pragma once
// A waiting spinner: while shown, turns its image by a fixed angle every time step.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class LoadingCircle : public Component {
    VRPG_COMPONENT(LoadingCircle)
    Ref<GameObject> loadCircleImage;
    float timeStep = 0.1f;
    float oneStepAngle = -30;
    float startTime = 0;
    bool isStart = false;

    void OnEnable() override;
    void OnDisable() override { isStart = false; }
    void Update() override;
};

}  // namespace vrpg
