#pragma once
// Spins its object about its own up axis: `speed` 1 is -100 degrees per second.
#include "engine/core/component.h"

namespace vrpg {

class RotationObject : public Component {
    VRPG_COMPONENT(RotationObject)
    float speed = 0;

    void Update() override;
};

}  // namespace vrpg
