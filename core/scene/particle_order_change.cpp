/*
 * Overwrites sortingOrder once at start wherever a Renderer exists; deeper descendants keep the
 * order they had.
 */
#include "core/scene/particle_order_change.h"

#include "engine/render/renderer.h"

namespace vrpg {

void ParticleOrderChange::Start() {
    if (auto* r = GetComponent<Renderer>()) r->sortingOrder = kOrder;
    for (Transform* child : transform().children())
        if (auto* r = child->gameObject().GetComponent<Renderer>()) r->sortingOrder = kOrder;
}

}  // namespace vrpg
