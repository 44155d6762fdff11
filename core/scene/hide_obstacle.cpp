/*
 * Serves the two look requests once each, clearing the flag as it applies the material.
 */
#include "core/scene/hide_obstacle.h"

#include "engine/render/renderer.h"

namespace vrpg {

void HideObstacle::Update() {
    if (isColl) {
        isColl = false;
        Apply(materials[1]);
    }
    // Comes second, so when both requests are set in one step the normal look wins.
    if (isCheck) {
        isCheck = false;
        Apply(materials[0]);
    }
}

void HideObstacle::Apply(const std::shared_ptr<Material>& look) {
    for (const Ref<Renderer>& r : childmaterials)
        if (Renderer* renderer = r.get()) renderer->SetSharedMaterial(look);
}

}  // namespace vrpg
