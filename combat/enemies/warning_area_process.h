#pragma once
// A boss's warning area: the marking on the ground that telegraphs a skill. It plays its clip
// at its own speed and removes its template 4 s after it appears.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;

class WarningAreaProcess : public Component {
    VRPG_COMPONENT(WarningAreaProcess)

    std::string aniName;
    float aniSpeed = 1;
    Ref<Animation> ani;

    void Start() override;
};

}  // namespace vrpg
