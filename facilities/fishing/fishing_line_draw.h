#pragma once
// The fishing line: a two-point line from the rod tip to the bobber, drawn every frame.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class LineRenderer;

class FishingLineDraw : public Component {
    VRPG_COMPONENT(FishingLineDraw)
    Ref<LineRenderer> lineRenderer;
    float moveSpeed = 200;
    float lineDrawSpeed = 10;  // kept with the line; the draw follows the bobber at once
    float dist = 0;
    Ref<GameObject> origin;  // the rod tip
    Ref<GameObject> target;  // the bobber

    void Awake() override;
    void Update() override;
};

}  // namespace vrpg
