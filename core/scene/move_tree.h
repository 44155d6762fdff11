#pragma once
// A drifting prop (a log on the river): glides along its own -z and is gone once the hero
// touches it.
#include "engine/core/component.h"

namespace vrpg {

class MoveTree : public Component {
    VRPG_COMPONENT(MoveTree)
    float speed = 0;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vrpg
