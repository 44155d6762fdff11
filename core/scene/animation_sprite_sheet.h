#pragma once
// Plays a texture sheet on its renderer's material: one cell after another at `fps`,
// cells counted left to right, top row first.
#include "engine/core/component.h"

namespace vrpg {

class AnimationSpriteSheet : public Component {
    VRPG_COMPONENT(AnimationSpriteSheet)
    int colCount = 4;
    int rowCount = 2;
    int rowNumber = 0;  // first row of the sheet used
    int colNumber = 0;  // first column used
    int totalCells = 6;
    int fps = 24;

    void Update() override;
};

}  // namespace vrpg
