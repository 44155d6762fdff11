#pragma once
// Draws an effect above the scene's other transparent things: order 10 on its own renderer
// and on those of its direct children.
#include "engine/core/component.h"

namespace vrpg {

class ParticleOrderChange : public Component {
    VRPG_COMPONENT(ParticleOrderChange)
    static constexpr int kOrder = 10;

    void Start() override;
};

}  // namespace vrpg
