#pragma once
// Sets the playback speed of one clip of a legacy animation when created.
#include <string>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class AnmationSpeedEdit : public Component {
    VRPG_COMPONENT(AnmationSpeedEdit)
    std::string aniName;
    float aniSpeed = 1;
    Ref<Animation> ani;

    void Start() override;
};

}  // namespace vrpg
