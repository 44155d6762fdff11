#pragma once
// Removes its object a set time after it was created (one-off effects).
#include "engine/core/component.h"

namespace vrpg {

class DeleteObject : public Component {
    VRPG_COMPONENT(DeleteObject)
    float deleteTime = 0;

    // Start rather than Awake: spawners set deleteTime right after creating the object.
    void Start() override;
};

}  // namespace vrpg
