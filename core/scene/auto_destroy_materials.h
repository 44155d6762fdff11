#pragma once
// Frees the material copies an effect's renderers made for themselves when the effect goes,
// so a scene full of short-lived effects leaves no copies behind. The root copy puts a
// helper copy on every renderer and particle system object below it.
#include "engine/core/component.h"

namespace vrpg {

class AutoDestroyMaterials : public Component {
    VRPG_COMPONENT(AutoDestroyMaterials)
    bool IsRoot = true;

    // In Start, so that the helpers made here are marked before they start themselves.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace vrpg
